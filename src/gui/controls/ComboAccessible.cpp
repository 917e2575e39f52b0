/*
 * Gives every QComboBox its own accessibility interface through a factory that Qt asks whenever it
 * builds an interface for an object. The interface reports the typed text of an editable box, or
 * else the current text, as the value, and keeps the name apart from that value. It exposes the
 * popup list as its only child and lets the press and show-menu actions open or close that popup.
 */
#include "controls/ComboAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace tressil {

namespace {

class CComboAccessible : public QAccessibleWidget {
 public:
  explicit CComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      return Combo()->isEditable() && Combo()->lineEdit() ? Combo()->lineEdit()->text()
                                                          : Combo()->currentText();
    }
    if (t == QAccessible::Name) {
      // Its own name, else its label's, else (as Qt would) what it shows.
      const QString name = QAccessibleWidget::text(t);
      return name.isEmpty() ? text(QAccessible::Value) : name;
    }
    return QAccessibleWidget::text(t);
  }

  // The popup view is the only child, at index 0; child and indexOfChild use that same index, so
  // the tree stays consistent. A box without a view reports no child.
  int childCount() const override { return Combo()->view() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && Combo()->view() ? QAccessible::queryAccessibleInterface(Combo()->view())
                                         : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && Combo()->view() && child->object() == Combo()->view() ? 0 : -1;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // Expanded follows whether the popup list is on screen, so it changes as the popup opens and
    // closes.
    s.expanded = Combo()->view() && Combo()->view()->isVisible();
    s.editable = Combo()->isEditable();
    return s;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) {
      // Both actions toggle the popup: when it is open they close it, otherwise they open it.
      if (Combo()->view() && Combo()->view()->isVisible())
        Combo()->hidePopup();
      else
        Combo()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
};

QAccessibleInterface* ComboFactory(const QString&, QObject* object) {
  if (auto* combo = qobject_cast<QComboBox*>(object)) return new CComboAccessible(combo);
  return nullptr;
}

}  // namespace

void InstallComboAccessibility() {
  // The static is initialised only on the first call, so the factory is installed once however
  // often this runs; the comma operator gives the bool a value to hold.
  static const bool installed = (QAccessible::installFactory(ComboFactory), true);
  (void)installed;
}

}  // namespace tressil
