#pragma once
// On Linux Qt names a combo box by its current text, so that a screen reader says "Court 1"
// for the list of free courts and "30/3" for a ranking. Installed once, combo boxes are named
// by their accessible name (or their label), their current text staying their value.
namespace tressil {

void InstallComboAccessibility();

}  // namespace tressil
