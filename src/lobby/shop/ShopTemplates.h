#pragma once
// Registers the shop's templates: the draw banner row, the package and diamond sections and rows, the
// draw marker, the draw, package and offer popups, and the draw sounds.

void RegisterShopTemplates();
