#pragma once
// The help window: the French help pages of the collection beside the program, with
// their table of contents, index and search. Topics are found by context number.
#include <QMainWindow>
#include <QUrl>

class QHelpEngine;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTextBrowser;

namespace tressil {

class CHelpWindow : public QMainWindow {
  Q_OBJECT
 public:
  enum Tab { kContentsTab = 0, kIndexTab = 1, kSearchTab = 2 };

  // Opens the collection (a working copy of it, where the search index can be written).
  explicit CHelpWindow(const QString& collectionFile, QWidget* parent = nullptr);
  ~CHelpWindow() override;

  // The collection named after the program, beside it.
  static QString DefaultCollection();
  // Tests name the collection the desk uses; empty for the one beside the program.
  static void SetDefaultCollection(const QString& collectionFile);
  // The help commands need a collection that can be opened for reading.
  static bool CollectionAvailable(const QString& collectionFile = DefaultCollection());

  // The shared window of the program, created on first use; nullptr when the collection is
  // missing or unusable.
  static CHelpWindow* Shared();
  // Closes and forgets the shared window.
  static void ReleaseShared();
  // Makes F1 of the dialogs (RequestHelp) show its topic in the shared window.
  static void InstallAsHelpHandler();

  bool IsValid() const { return valid_; }
  // The page of a context number; empty when the help has none.
  QUrl TopicUrl(int contextId) const;
  QUrl HomeUrl() const;

  // Shows the topic of a context number (the contents when it has none); false when the
  // help has no such topic.
  bool ShowTopic(int contextId);
  // Shows the table of contents and its first page.
  void ShowContents();
  // Opens the search page with the text filled in, not run.
  void ShowSearch(const QString& text);

  QUrl CurrentUrl() const;
  int CurrentTab() const;
  QString SearchInput() const;
  QHelpEngine* Engine() const { return engine_; }
  QTextBrowser* Browser() const;
  // "The help is in French", in the language pack's words, above the pages; nullptr in French.
  QLabel* HelpNote() const { return helpNote_; }

 private:
  static QString WorkingCopy(const QString& collectionFile);
  void BuildUi();
  void ShowUrl(const QUrl& url);
  void Present();
  // `content` under the note that the pages are in French, when a pack translates it.
  QWidget* UnderHelpNote(QWidget* content);

  QHelpEngine* engine_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QLineEdit* indexFilter_ = nullptr;
  QLabel* helpNote_ = nullptr;
  bool valid_ = false;
};

}  // namespace tressil
