/*
 * Shows the help collection in one shared window, built inside the help piece whose entry returns
 * kHelpPiece. Shared() creates the window on first use from the default collection. It keeps the
 * window only when the engine sets up with at least one registered documentation. The engine works
 * on a cached copy of the collection, and the contents, index and search tabs all send their links
 * to ShowUrl. The browser reads qthelp pages through the engine and hands other links to the
 * desktop.
 */
#include "app/HelpWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/TressilApp.h"
#include "comm/Pieces.h"
#include "controls/Icons.h"
#include "controls/QtStrings.h"
#include "text/Strings.h"

namespace tressil {

namespace {

// A text browser that reads the pages out of the help collection.
class CHelpBrowser : public QTextBrowser {
 public:
  CHelpBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
    setOpenLinks(false);
    // Links are followed by hand: qthelp pages stay in the browser, and any other scheme goes to
    // the system's handler.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
      const QUrl url = link.isRelative() ? source().resolved(link) : link;
      if (url.scheme() == QLatin1String("qthelp")) setSource(url);
      else QDesktopServices::openUrl(url);
    });
  }

  // Relative names are resolved against the current page, so images in a help page are fetched
  // from the collection too.
  QVariant loadResource(int type, const QUrl& name) override {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() == QLatin1String("qthelp")) return engine_->fileData(url);
    return QTextBrowser::loadResource(type, name);
  }

 private:
  QHelpEngine* engine_;
};

QPointer<CHelpWindow> g_shared;

QString ContextId(int contextId) { return QStringLiteral("tressil.%1").arg(contextId); }

}  // namespace

QString CHelpWindow::WorkingCopy(const QString& collectionFile) {
  // The search engine keeps its index beside the collection, and the program folder may be
  // read-only: the window works on a copy in the user's cache (the collection and the
  // documentation it registers beside itself), renewed when the originals are newer.
  const QFileInfo source(collectionFile);
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  // Without a cache folder, the original collection is used in place.
  if (cache.isEmpty()) return collectionFile;

  QStringList files{source.absoluteFilePath()};
  {
    QHelpEngineCore original(source.absoluteFilePath());
    original.setReadOnly(true);
    // A collection this engine cannot read is returned unchanged; the constructor's own setupData
    // then decides whether the window is valid.
    if (!original.setupData()) return collectionFile;
    for (const QString& ns : original.registeredDocumentations()) {
      const QFileInfo doc(original.documentationFileName(ns));
      // Only documentation that lies beside the collection keeps its path in a copy.
      if (doc.absolutePath() != source.absolutePath()) return collectionFile;
      files << doc.absoluteFilePath();
    }
  }

  // The folder is named after the first 12 hex digits of the SHA-1 of the collection's absolute
  // path, so each installed collection gets its own copy.
  const QByteArray key =
      QCryptographicHash::hash(source.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
  const QString folder = cache + "/help/" + QString::fromLatin1(key);
  bool fresh = true;
  for (const QString& file : files) {
    const QFileInfo copy(folder + "/" + QFileInfo(file).fileName());
    // The copy counts as fresh only when every file exists and none is older than its original; a
    // single stale file renews them all.
    fresh = fresh && copy.exists() && copy.lastModified() >= QFileInfo(file).lastModified();
  }
  const QString copy = folder + "/" + source.fileName();
  if (fresh) return copy;

  // The old folder is emptied first so no file from an earlier copy lingers. Any failure to create
  // the folder or copy a file falls back to the original.
  QDir(folder).removeRecursively();
  if (!QDir().mkpath(folder)) return collectionFile;
  for (const QString& file : files) {
    if (!QFile::copy(file, folder + "/" + QFileInfo(file).fileName())) return collectionFile;
  }
  return copy;
}

CHelpWindow::CHelpWindow(const QString& collectionFile, QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(tr("Aide de ") + LoadQString(IDS_APP_NAME));
  setWindowIcon(TressilIcon(32808));
  if (CollectionAvailable(collectionFile)) {
    engine_ = new QHelpEngine(WorkingCopy(collectionFile), this);
    // valid_ stays false when the file cannot be opened, the engine fails to set up, or no
    // documentation is registered.
    valid_ = engine_->setupData() && !engine_->registeredDocumentations().isEmpty();
  }
  BuildUi();
  // Indexing starts only after the widgets exist; the destructor cancels it if it is still
  // running.
  if (valid_) engine_->searchEngine()->reindexDocumentation();
  resize(900, 650);
}

CHelpWindow::~CHelpWindow() {
  if (engine_) engine_->searchEngine()->cancelIndexing();
}

void CHelpWindow::BuildUi() {
  // CHelpBrowser needs an engine; without one, a plain browser shows only the not-installed text.
  browser_ = engine_ ? new CHelpBrowser(engine_, this) : new QTextBrowser(this);
  tabs_ = new QTabWidget(this);
  if (!valid_) {
    browser_->setPlainText(tr("L'aide n'est pas installée."));
    setCentralWidget(UnderHelpNote(browser_));
    return;
  }

  QHelpContentWidget* contents = engine_->contentWidget();
  contents->setHeaderHidden(true);
  tabs_->addTab(contents, tr("Sommaire"));
  connect(contents, &QHelpContentWidget::linkActivated, this, &CHelpWindow::ShowUrl);
  // Only the top level is expanded, and only once the model has filled in.
  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, contents,
          [contents] { contents->expandToDepth(0); });

  auto* index = new QWidget(tabs_);
  auto* indexLayout = new QVBoxLayout(index);
  indexLayout->addWidget(new QLabel(tr("Rechercher le mot clé :"), index));
  indexFilter_ = new QLineEdit(index);
  indexLayout->addWidget(indexFilter_);
  QHelpIndexWidget* indexList = engine_->indexWidget();
  indexLayout->addWidget(indexList);
  tabs_->addTab(index, tr("Index"));
  // Typing filters the keyword list, and Return opens the highlighted keyword.
  connect(indexFilter_, &QLineEdit::textChanged, indexList,
          [indexList](const QString& text) { indexList->filterIndices(text); });
  connect(indexFilter_, &QLineEdit::returnPressed, indexList, &QHelpIndexWidget::activateCurrentItem);
  connect(indexList, &QHelpIndexWidget::documentActivated, this,
          [this](const QHelpLink& link, const QString&) { ShowUrl(link.url); });

  QHelpSearchEngine* search = engine_->searchEngine();
  auto* searchPage = new QWidget(tabs_);
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->addWidget(search->queryWidget());
  searchLayout->addWidget(search->resultWidget(), 1);
  tabs_->addTab(searchPage, tr("Recherche"));
  // The query widget only signals; the search itself runs on the widget's current input.
  connect(search->queryWidget(), &QHelpSearchQueryWidget::search, search,
          [search] { search->search(search->queryWidget()->searchInput()); });
  connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, &CHelpWindow::ShowUrl);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 3);
  setCentralWidget(UnderHelpNote(splitter));
}

QWidget* CHelpWindow::UnderHelpNote(QWidget* content) {
  const char* const note = QT_TR_NOOP("L'aide est rédigée en français.");
  // When tr returns the French text unchanged, no language pack translated it and the note is left
  // out; otherwise the note sits above the content.
  if (tr(note) == QString::fromUtf8(note)) return content;
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  helpNote_ = new QLabel(tr(note), page);
  helpNote_->setContentsMargins(8, 4, 8, 4);
  layout->addWidget(helpNote_);
  layout->addWidget(content, 1);
  return page;
}

QUrl CHelpWindow::TopicUrl(int contextId) const {
  if (!valid_) return QUrl();
  // Context 1005, for example, is looked up as identifier tressil.1005; the first matching
  // document is used, and no match gives an empty URL.
  const QList<QHelpLink> links = engine_->documentsForIdentifier(ContextId(contextId));
  return links.isEmpty() ? QUrl() : links.first().url;
}

QUrl CHelpWindow::HomeUrl() const {
  if (!valid_) return QUrl();
  const QList<QHelpLink> links = engine_->documentsForIdentifier(QStringLiteral("tressil.sommaire"));
  return links.isEmpty() ? QUrl() : links.first().url;
}

void CHelpWindow::ShowUrl(const QUrl& url) {
  if (!url.isEmpty()) browser_->setSource(url);
}

void CHelpWindow::Present() {
  show();
  raise();
  activateWindow();
}

bool CHelpWindow::ShowTopic(int contextId) {
  const QUrl url = TopicUrl(contextId);
  // An unknown context still opens the window at the contents, but returns false.
  if (url.isEmpty()) {
    ShowContents();
    return false;
  }
  ShowUrl(url);
  Present();
  return true;
}

void CHelpWindow::ShowContents() {
  if (valid_) {
    tabs_->setCurrentIndex(kContentsTab);
    ShowUrl(HomeUrl());
  }
  Present();
}

void CHelpWindow::ShowSearch(const QString& text) {
  if (valid_) {
    tabs_->setCurrentIndex(kSearchTab);
    QHelpSearchQueryWidget* query = engine_->searchEngine()->queryWidget();
    query->setSearchInput(text);
    query->setFocus();
    // When a search is the first request, the home page is shown beside the results.
    if (browser_->source().isEmpty()) ShowUrl(HomeUrl());
  }
  Present();
}

QUrl CHelpWindow::CurrentUrl() const { return browser_->source(); }

int CHelpWindow::CurrentTab() const { return tabs_->currentIndex(); }

QString CHelpWindow::SearchInput() const {
  return valid_ ? engine_->searchEngine()->queryWidget()->searchInput() : QString();
}

QTextBrowser* CHelpWindow::Browser() const { return browser_; }

CHelpWindow* CHelpWindow::Shared() {
  if (!g_shared) {
    const QString collection = DefaultCollection();
    if (!CollectionAvailable(collection)) return nullptr;
    auto* window = new CHelpWindow(collection);
    // Closing only hides the window, so g_shared keeps it for the next request.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // An invalid window is not kept, so the next request tries again.
    if (!window->IsValid()) {
      delete window;
      return nullptr;
    }
    g_shared = window;
    // Gone before the application, with its indexing thread.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [] { ReleaseShared(); });
  }
  return g_shared;
}

// QPointer becomes null on deletion, so a later Shared() builds a new window; deleting null does
// nothing.
void CHelpWindow::ReleaseShared() { delete g_shared.data(); }

namespace {

// The piece's three entries forward to the shared window and have no effect when it cannot be
// created.
bool ShowTopic(int context) {
  CHelpWindow* help = CHelpWindow::Shared();
  return help && help->ShowTopic(context);
}

void ShowContents() {
  if (CHelpWindow* help = CHelpWindow::Shared()) help->ShowContents();
}

void ShowSearch(const QString& text) {
  if (CHelpWindow* help = CHelpWindow::Shared()) help->ShowSearch(text);
}

const HelpPiece kHelpPiece{&ShowTopic, &ShowContents, &ShowSearch};

}  // namespace
}  // namespace tressil

// Returns the same static table on every call.
TRESSIL_PIECE_ENTRY(help) { return &tressil::kHelpPiece; }
