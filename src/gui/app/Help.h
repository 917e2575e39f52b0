#pragma once
// The help as the program reaches it: the collection beside the program is checked here;
// the help window (Qt Help, Qt Sql) is in the help piece, opened with the first request.
#include <QString>

namespace tressil {

// Each shows its page in the shared help window; nothing when the help has no usable
// collection (or no piece). ShowHelpTopic is false when nothing was shown.
bool ShowHelpTopic(int context);
void ShowHelpContents();
void ShowHelpSearch(const QString& text);

}  // namespace tressil
