#pragma once
// The battle modes' own effects and sounds: the character's transfer flash per combine stage
// ("TransferCharacter_0" .. "_5"), the winning sequence's "ReturnRocket", and the sounds
// "T-Minus-Three_00" and "JetEngine".

// Registers them by resource path; calling it again replaces them.
void RegisterIngameModeTemplates();
