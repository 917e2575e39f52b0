#pragma once
// The string table for the interface: the text of an id as Qt wants it.
#include <QString>

#include "text/Strings.h"

namespace tressil {

inline QString LoadQString(int id) { return QString::fromStdString(LoadString(id)); }

}  // namespace tressil
