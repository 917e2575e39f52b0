#pragma once
// Names for screen readers in dialogs laid out as the desk knows them, where a field's
// label sits beside it rather than being tied to it.
class QWidget;

namespace tressil {

// Every field under `root` that a screen reader could not name gets the label on its left
// on the same line (or, failing that, the one just above it) as its buddy, which gives it
// the label's text as its name and the label's mnemonic; graphic buttons without a tip get
// their text as tip. Fields already named are left alone. Runs on what is laid out now.
void NameFieldsFromLabels(QWidget* root);

}  // namespace tressil
