#include "document/Desk.h"

#include "document/TressilDoc.h"

namespace tressil {

void PlayerSheetValidated(CTressilDoc& doc) { doc.SetModifiedFlag(true); }

}  // namespace tressil
