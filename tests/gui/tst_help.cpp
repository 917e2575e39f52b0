// The help as the desk reaches it: a page for each context number, the contents, the
// search page filled in but not run, and a missing collection.
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include "app/HelpWindow.h"
#include "controls/HelpRequest.h"

using namespace tressil;

namespace {
// Every help test opens this collection from the build tree explicitly, except the test that
// checks the shared window.
const QString kCollection = TRESSIL_BINARY_DIR "/src/tressil.qhc";
}

class HelpTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    // Test mode points QStandardPaths' writable locations at test folders, so nothing written
    // during the tests lands among the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    // Checked once in initTestCase, so a missing build of the help fails the whole run with this
    // message.
    QVERIFY2(CHelpWindow::CollectionAvailable(kCollection), "the help collection was not built");
  }

  // Each row pairs a context number with the exact title its page must carry. The rows are
  // independent of one another, so their order does not matter.
  void everyContextNumberHasItsPage_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("title");
    QTest::newRow("1005 frame") << 1005 << QString::fromUtf8("La fenêtre principale");
    QTest::newRow("1100 Planning") << 1100 << QString("Le menu Planning");
    QTest::newRow("1105 Match") << 1105 << QString("Le menu Match");
    QTest::newRow("1110 Affichage") << 1110 << QString("Le menu Affichage");
    QTest::newRow("1115 ?") << 1115 << QString("Le menu ?");
    QTest::newRow("1200 player sheet") << 1200 << QString("La fiche joueur");
    QTest::newRow("1205 match sheet") << 1205 << QString("La fiche match");
    QTest::newRow("1210 mail") << 1210 << QString::fromUtf8("Envoyer le planning par courrier électronique");
    QTest::newRow("1220 post-its") << 1220 << QString("Les post-it");
    QTest::newRow("1225 options") << 1225 << QString("Les options");
    QTest::newRow("1215 removable disk") << 1215 << QString("Le transfert par disque amovible");
    QTest::newRow("1230 old days") << 1230 << QString("Ouvrir un ancien planning");
  }

  void everyContextNumberHasItsPage() {
    QFETCH(int, context);
    QFETCH(QString, title);
    CHelpWindow help(kCollection);
    QVERIFY(help.IsValid());
    // ShowTopic must succeed, and the browser must end on exactly TopicUrl(context) rather than on
    // some other page.
    QVERIFY(help.ShowTopic(context));
    QCOMPARE(help.CurrentUrl(), help.TopicUrl(context));
    QCOMPARE(help.Browser()->documentTitle(), title);
    // A real page, not a stub.
    QVERIFY(help.Browser()->toPlainText().size() > 400);
  }

  void unknownContextShowsTheContents() {
    CHelpWindow help(kCollection);
    // 4242 is not a known context: TopicUrl is empty, ShowTopic fails, and the window falls back
    // to the contents tab at the home page.
    QVERIFY(help.TopicUrl(4242).isEmpty());
    QVERIFY(!help.ShowTopic(4242));
    QCOMPARE(help.CurrentTab(), int(CHelpWindow::kContentsTab));
    QCOMPARE(help.CurrentUrl(), help.HomeUrl());
  }

  void contentsListEveryTopic() {
    CHelpWindow help(kCollection);
    help.ShowContents();
    QCOMPARE(help.CurrentTab(), int(CHelpWindow::kContentsTab));
    QCOMPARE(help.Browser()->documentTitle(), QString("Aide de Tressil"));
    QHelpContentModel* model = help.Engine()->contentModel();
    // The engine fills the contents model asynchronously, so the test waits until rows appear.
    QTRY_VERIFY(model->rowCount() > 0);
    // Every topic page is reachable from the table of contents.
    QSet<QString> pages;
    // The walk is a std::function so the lambda can call itself. It records the file name of every
    // item, parents and children alike, depth first.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
      for (int i = 0; i < model->rowCount(parent); ++i) {
        const QModelIndex index = model->index(i, 0, parent);
        pages << model->contentItemAt(index)->url().fileName();
        walk(index);
      }
    };
    walk(QModelIndex());
    // Pages are compared by file name only, so a topic is found whatever folder prefix its URL
    // carries.
    for (int context : {1005, 1100, 1105, 1110, 1115, 1200, 1205, 1210, 1215, 1220, 1225, 1230})
      QVERIFY2(pages.contains(help.TopicUrl(context).fileName()), qPrintable(QString::number(context)));
  }

  void searchIsFilledInButNotRun() {
    CHelpWindow help(kCollection);
    QHelpSearchEngine* search = help.Engine()->searchEngine();
    // The spy is attached before ShowSearch, so any search that ShowSearch started would be
    // counted.
    QSignalSpy started(search, &QHelpSearchEngine::searchingStarted);
    help.ShowSearch("culture");
    QCOMPARE(help.CurrentTab(), int(CHelpWindow::kSearchTab));
    QCOMPARE(help.SearchInput(), QString("culture"));
    // The pause gives a queued search start time to emit before the test asserts that none
    // happened.
    QTest::qWait(100);
    QCOMPARE(started.count(), 0);
    QCOMPARE(search->searchResultCount(), 0);
  }

  void searchFindsThePagesOnceRun() {
    CHelpWindow help(kCollection);
    QHelpSearchEngine* search = help.Engine()->searchEngine();
    // The index is built in the background when the window opens.
    bool found = false;
    // Searches run before background indexing ends find nothing, so the search is retried up to 50
    // times, 100 ms apart. Each try waits up to 5 s for searchingFinished.
    for (int attempt = 0; attempt < 50 && !found; ++attempt) {
      QSignalSpy done(search, &QHelpSearchEngine::searchingFinished);
      search->search(QString::fromUtf8("vainqueur"));
      QVERIFY(done.wait(5000));
      found = search->searchResultCount() > 0;
      if (!found) QTest::qWait(100);
    }
    QVERIFY(found);
    QStringList pages;
    // All result file names are gathered so a failure message shows what was actually found.
    for (const QHelpSearchResult& r : search->searchResults(0, search->searchResultCount())) pages << r.url().fileName();
    QVERIFY2(pages.contains("fiche-match.html"), qPrintable(pages.join(' ')));
  }

  void pagesLinkOnlyToPagesAndImagesOfTheHelp() {
    CHelpWindow help(kCollection);
    QHelpEngine* engine = help.Engine();
    // The first registered namespace is used. If none were registered, files() would return
    // nothing and the size check would fail.
    const QString ns = engine->registeredDocumentations().value(0);
    const QList<QUrl> files = engine->files(ns, QString(), "html");
    // At least twelve HTML pages are expected, the same number as the context numbers listed
    // above.
    QVERIFY(files.size() >= 12);
    // The pattern captures an href or src value up to a quote or '#'. So href="page.html#top"
    // yields "page.html", while a bare href="#top" does not match at all.
    const QRegularExpression ref("(?:href|src)=\"([^\"#]+)\"");
    for (const QUrl& page : files) {
      const QString html = QString::fromUtf8(engine->fileData(page));
      QVERIFY2(html.contains("<title>"), qPrintable(page.toString()));
      for (auto it = ref.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        // Links starting with "http" point outside the collection and are not checked.
        if (target.startsWith("http")) continue;
        const QUrl resolved = page.resolved(QUrl(target));
        QVERIFY2(!engine->fileData(resolved).isEmpty(),
                 qPrintable(page.fileName() + " -> " + target));
      }
    }
  }

  void helpRequestsReachTheSharedWindowOnlyWhenInstalled() {
    // No collection beside the test program: no shared window, requests go nowhere.
    QVERIFY(!CHelpWindow::CollectionAvailable(CHelpWindow::DefaultCollection()));
    QVERIFY(CHelpWindow::Shared() == nullptr);
    // With no handler installed, RequestHelp reports that nobody took the request.
    SetHelpHandler(nullptr);
    QVERIFY(!RequestHelp(1205));
    QList<int> asked;
    // Once a handler is set, the request reaches it with its context before RequestHelp returns.
    SetHelpHandler([&](int context) { asked << context; });
    QVERIFY(RequestHelp(1205));
    QCOMPARE(asked, QList<int>{1205});
    // Reset because the handler captures the local list by reference, and that list is gone after
    // this slot returns.
    SetHelpHandler(nullptr);
  }

  void missingCollectionLeavesTheHelpUnusable() {
    QTemporaryDir tmp;
    const QString missing = tmp.path() + "/tressil.qhc";
    QVERIFY(!CHelpWindow::CollectionAvailable(missing));
    // Both a missing file and an empty path are reported unavailable.
    QVERIFY(!CHelpWindow::CollectionAvailable(QString()));
    CHelpWindow help(missing);
    QVERIFY(!help.IsValid());
    QVERIFY(help.TopicUrl(1005).isEmpty());
    QVERIFY(!help.ShowTopic(1005));
    help.ShowSearch("culture");
    // On an invalid window, ShowSearch leaves the search input empty.
    QCOMPARE(help.SearchInput(), QString());

    // A file that is no collection at all.
    QFile junk(missing);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a help collection");
    junk.close();
    // CollectionAvailable accepts this junk file, so it alone does not prove a usable collection.
    // IsValid is what rejects it.
    QVERIFY(CHelpWindow::CollectionAvailable(missing));
    CHelpWindow broken(missing);
    QVERIFY(!broken.IsValid());
  }
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
