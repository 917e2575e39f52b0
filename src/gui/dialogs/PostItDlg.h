#pragma once
// The post-it dialog (command 32799): the reminders in their order, deleting one, and a
// new one with its time, once or every day, and its text. It works on its own copy of the
// post-it file, written back when it closes if the list changed.
#include <QDialog>
#include <functional>
#include <string>

#include "rules/PostIts.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTimeEdit;

namespace tressil {

class CGraphicButton;
class CHeaderBanner;

class CPostItDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 1220;

  // Loads the list from the file at path.
  CPostItDlg(std::string path, std::string productVersion, QWidget* parent = nullptr);
  // Writes the list to the file when the dialog changed it (a file that could not be read
  // is replaced only then).
  ~CPostItDlg() override;

  // Asked with question 238 when the dialog closes with a text typed and not added; true
  // lets it close. By default a Yes/No message box.
  std::function<bool(const QString& question)> confirmClose;

  const CPostIts& PostIts() const { return list_; }

  CHeaderBanner* Banner() const { return banner_; }
  QListWidget* List() const { return list1085_; }
  CGraphicButton* DeleteButton() const { return delete_; }  // 1087 "&Supprimer"
  QTimeEdit* TimeEdit() const { return time_; }             // 1088 "Heure d'affichage"
  QRadioButton* OnceButton() const { return once_; }        // 1089 "Une seule fois"
  QRadioButton* DailyButton() const { return daily_; }      // 1090 "Tous les jours"
  QPlainTextEdit* TextEdit() const { return text_; }        // 1091 "Texte"
  CGraphicButton* AddButton() const { return add_; }        // 1086 "&Ajouter"
  CGraphicButton* CloseButton() const { return close_; }    // 1 "&Fermer"

  void OnAdd();
  void OnDelete();
  // "&Fermer", the close box and Escape: question 238 while a text waits to be added.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillList();
  void ResetNewPostIt(bool addEnabled);
  void OnTextEdited();
  void OnSelectionChanged();
  void SetTextQuietly(const QString& text);
  bool MayClose();

  std::string path_;
  std::string version_;
  CPostIts list_;
  CHeaderBanner* banner_;
  QListWidget* list1085_;
  CGraphicButton* delete_;
  QTimeEdit* time_;
  QRadioButton* once_;
  QRadioButton* daily_;
  QPlainTextEdit* text_;
  CGraphicButton* add_;
  CGraphicButton* close_;
};

}  // namespace tressil
