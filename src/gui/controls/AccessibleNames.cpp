#include "controls/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <climits>
#include <cstdlib>

#include "controls/GraphicButton.h"

namespace tressil {

namespace {

bool NeedsLabel(QWidget* w) {
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().isEmpty();
  return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
         qobject_cast<QTextEdit*>(w) || qobject_cast<QComboBox*>(w) ||
         qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w);
}

// A label's text as a name: no mnemonic, no colon at the end.
QString Plain(QString text) {
  text.remove(QRegularExpression("&(?!&)"));
  return text.replace("&&", "&").remove(QRegularExpression("\\s*:\\s*$")).trimmed();
}

bool HasName(QWidget* w) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  return iface && !iface->text(QAccessible::Name).trimmed().isEmpty();
}

}  // namespace

void NameFieldsFromLabels(QWidget* root) {
  if (!root) return;
  QWidget* top = root->window();
  QList<QLabel*> labels;
  for (QLabel* label : root->findChildren<QLabel*>()) {
    if (label->isVisibleTo(top) && !label->buddy() && !label->text().trimmed().isEmpty() &&
        label->pixmap().isNull())
      labels << label;
  }
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (auto* graphic = qobject_cast<CGraphicButton*>(w)) {
      if (graphic->TooltipText().isEmpty() && graphic->toolTip().isEmpty() &&
          !graphic->text().isEmpty())
        // Kept, not shown: the plain look shows no tips, and the text says it already.
        graphic->SetTooltipText(QString(graphic->text()).remove('&'), false);
    }
    // The editor inside a combo box or a spin box is named through its owner.
    if (qobject_cast<QComboBox*>(w->parentWidget()) ||
        qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
      continue;
    if (!w->isVisibleTo(top) || !NeedsLabel(w) || HasName(w)) continue;
    // The month buttons and the days of a calendar have no label of their own.
    if (w->objectName().startsWith("qt_calendar_")) {
      const char* text =
          w->objectName() == "qt_calendar_prevmonth"
              ? QT_TRANSLATE_NOOP("AccessibleNames", "Mois précédent")
          : w->objectName() == "qt_calendar_nextmonth"
              ? QT_TRANSLATE_NOOP("AccessibleNames", "Mois suivant")
              : QT_TRANSLATE_NOOP("AccessibleNames", "Calendrier");
      w->setAccessibleName(QCoreApplication::translate("AccessibleNames", text));
      continue;
    }
    const QRect field(w->mapTo(top, QPoint()), w->size());
    QLabel* best = nullptr;
    int bestGap = INT_MAX;
    for (QLabel* label : labels) {
      if (label->buddy()) continue;
      const QRect l(label->mapTo(top, QPoint()), label->size());
      int gap = INT_MAX;
      // On its left, on the same line.
      if (l.right() <= field.left() + 4 && std::abs(l.center().y() - field.center().y()) <=
                                                field.height() / 2 + 4)
        gap = field.left() - l.right();
      // Just above it, over its left part: counted as farther than any label on the line.
      else if (l.bottom() <= field.top() + 4 && field.top() - l.bottom() < 30 &&
               l.left() >= field.left() - 12 && l.left() < field.right())
        gap = 1000 + field.top() - l.bottom();
      if (gap < bestGap && (gap < 220 || gap >= 1000)) {
        best = label;
        bestGap = gap;
      }
    }
    // A second line of a field (address, post code and town, telephones) shares the label
    // on its left a little higher up; a field alone in a titled group takes the title.
    QString name;
    if (!best) {
      int nearest = INT_MAX;
      for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(top) || label->text().trimmed().isEmpty()) continue;
        const QRect l(label->mapTo(top, QPoint()), label->size());
        const int up = field.top() - l.top();
        if (l.right() > field.left() + 4 || up < -4 || up > 70) continue;
        const int distance = up * 4 + (field.left() - l.right());
        if (distance < nearest) {
          nearest = distance;
          name = label->text();
        }
      }
    }
    if (!best && name.isEmpty()) {
      for (QWidget* p = w->parentWidget(); p && p != top && name.isEmpty(); p = p->parentWidget())
        if (auto* group = qobject_cast<QGroupBox*>(p)) name = group->title();
    }
    if (!name.isEmpty()) w->setAccessibleName(Plain(name));
    if (best) {
      // The buddy gives the mnemonic; the name is set too, as Qt reads a buddy only among
      // the field's siblings.
      best->setBuddy(w);
      w->setAccessibleName(Plain(best->text()));
    }
  }
}

}  // namespace tressil
