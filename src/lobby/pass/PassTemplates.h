#pragma once
// Registers the space passes' templates: the pass popup with its two step rows, the mission pass's
// restart offer and its explanation page.

void RegisterPassTemplates();
