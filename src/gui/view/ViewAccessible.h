#pragma once
// The planning view as screen readers see it: a list whose items are the match boxes, each
// named by its court, time, event, draw and players and described by its state.
#include <QString>

namespace tressil {

class CMatch;
class CTressilView;

// Installs, once, the factory that gives every planning view its interface.
void InstallPlanningAccessibility();

// "Court 1, 09:00, Simple Messieurs 4e série : Lefèvre Jérôme contre Bénard François".
QString BoxAccessibleName(const CTressilView& view, const CMatch& match);
// "en attente", "en cours depuis 09:05", "terminé, vainqueur Lefèvre, 6/4 6/3", "reporté",
// with the arrivals of a match not yet over.
QString BoxAccessibleDescription(const CTressilView& view, const CMatch& match);

}  // namespace tressil
