// The removable-disk transfer as the desk sees it, with temporary folders as volumes: the
// volume filter, dialog 157 with its preselection and its check of the selected volume, and
// the two commands with their messages.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "comm/TransferDlg.h"
#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/HelpRequest.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "platform/Volumes.h"

#include "RecordedQuestions.h"
#include "GuiTestUtil.h"

using namespace tressil;

namespace {

const QString kDay = TRESSIL_FIXTURES "/document/day.pgx";
const QString kNotPlandor = TRESSIL_FIXTURES "/document/not_plandor.pgx";

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TransferTest : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  std::unique_ptr<CTressilApp> app_;
  RecordedQuestions questions_;
  QStringList volumes_;  // STICK_A (a planning from Plandor), STICK_B (another file), STICK_C

  CMainFrame* Frame() { return app_->MainFrame(); }
  CTressilDoc& Doc() { return Frame()->Document(); }
  CTransferCommand* Transfer() { return Frame()->findChild<CTransferCommand*>(); }
  QString LastMessage() { return Frame()->Messages()->LineText(0); }

  // A volume with, when given, that file as Plandor's exchange file.
  QString MakeVolume(const QString& name, const QString& source = {}) {
    const QString root = tmp_.path() + "/" + QString::number(QRandomGenerator::global()->generate()) + "/" + name;
    QDir().mkpath(root + "/Tressil/Planning");
    if (!source.isEmpty()) QFile::copy(source, root + "/Tressil/Planning/PLD-TSL.pgx");
    return root;
  }
  void Trigger(int id) { TriggerEnabled(Frame(), id); }
  void ImportDay() {
    Frame()->chooseImportFile = [] { return kDay; };
    Trigger(ID_IMPORT_FILE);
    QVERIFY(!Doc().matches.empty());
  }
  // Waits for the dialog's check, then presses OK when it may be pressed.
  static QString PressOkOnceChecked(CTransferDlg& dialog) {
    if (!QTest::qWaitFor([&] { return !dialog.IsChecking(); }, 5000)) return {};
    if (dialog.OkButton()->isEnabled()) dialog.OkButton()->click();
    return dialog.Result();
  }

 private Q_SLOTS:
  void init() {
    app_ = StartApp(HiddenAppOptions(tmp_.path() + "/" + QString::number(QRandomGenerator::global()->generate())));
    QVERIFY(app_);
    Frame()->SetQuestionPort(&questions_);
    questions_.asked.clear();
    volumes_ = {MakeVolume("STICK_A", kDay), MakeVolume("STICK_B", kNotPlandor),
                MakeVolume("STICK_C")};
    QVERIFY(Transfer());
    Transfer()->SetVolumeSource(std::make_unique<CFolderVolumes>(volumes_));
  }
  void cleanup() {
    Frame()->SetQuestionPort(nullptr);
    app_->ExitInstance();
    app_.reset();
  }

  void mountRowsThatMayHoldATransfer() {
    struct Row {
      const char* root;
      const char* device;
      const char* fs;
      bool ready;
      bool removable;
      bool listed;
    };
    const Row rows[] = {
        {"/media/alice/STICK", "/dev/sdb1", "vfat", true, false, true},
        {"/run/media/alice/KEY", "/dev/sdc1", "exfat", true, false, true},
        {"/run/media/bob/KEY", "/dev/sdc1", "exfat", true, false, false},  // not this user's
        {"/mnt/usb", "/dev/sdd1", "ntfs3", true, false, true},
        {"/media/alice/NTFS", "/dev/sde1", "fuseblk", true, false, true},
        {"/srv/key", "/dev/sdf1", "vfat", true, true, true},  // the kernel says removable
        {"/srv/data", "/dev/sdg1", "ext4", true, false, false},
        {"/media/alice/STICK", "/dev/sdb1", "vfat", false, true, false},  // not ready
        {"/", "/dev/sda1", "ext4", true, true, false},
        {"/home", "/dev/sda2", "ext4", true, true, false},  // holds the home folder
        {"/boot", "/dev/sda3", "ext4", true, true, false},
        {"/boot/efi", "/dev/sda4", "vfat", true, true, false},
        {"/media/alice/CD", "/dev/sr0", "iso9660", true, true, false},
        {"/media/alice/DVD", "/dev/sr0", "udf", true, true, false},
        {"/proc", "proc", "proc", true, false, false},
        {"/sys", "sysfs", "sysfs", true, false, false},
        {"/run/user/1000", "tmpfs", "tmpfs", true, false, false},
        {"/media/alice/ram", "tmpfs", "tmpfs", true, false, false},
        {"/snap/core/1", "/dev/loop0", "squashfs", true, false, false},
        {"/mnt/share", "//srv/share", "cifs", true, false, false},
        {"/media/alice/nfs", "srv:/export", "nfs4", true, false, false},
        {"/media/alice/ssh", "alice@srv:", "fuse.sshfs", true, false, false},
        {"/media", "/dev/sdh1", "vfat", true, false, false},
    };
    for (const Row& r : rows) {
      MountRow row{r.root, r.device, r.fs, r.ready, r.removable};
      QVERIFY2(IsTransferVolume(row, "/home", "alice") == r.listed,
               qPrintable(QString("%1 %2").arg(r.root, r.fs)));
    }
    QCOMPARE(VolumeName("CLE USB", "/media/alice/CLE USB"), QString("CLE USB"));
    QCOMPARE(VolumeName("", "/mnt/usb"), QString("usb"));
  }

  void extraFoldersAndTheVolumeOption() {
    const CTressilApp::Options o = CTressilApp::OptionsFromArguments(
        {"tressil", "--volume", "/tmp/a", "day.tsl", "--volume", "b"});
    QCOMPARE(o.volumes, QStringList({"/tmp/a", "b"}));
    QCOMPARE(o.fileToOpen, QString("day.tsl"));
    // A folder that is not there is left out; the others keep their order.
    const QList<Volume> listed =
        CSystemVolumes({volumes_[1], tmp_.path() + "/absent", volumes_[0]}).Volumes();
    QVERIFY(listed.size() >= 2);
    QCOMPARE(listed[listed.size() - 2].root, volumes_[1]);
    QCOMPARE(listed.last().root, volumes_[0]);
    QCOMPARE(listed.last().name, QString("STICK_A"));
  }

  void theStoredVolumeIsPreselectedWithinTheList() {
    struct Case {
      int stored;
      int selected;
    };
    for (const Case c : {Case{-1, -1}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{7, 2},
                         Case{-9, -1}}) {
      SetSettingInt("general", "disque", c.stored);
      CTransferDlg export_("Envoyer le planning", false, Transfer()->Volumes());
      QCOMPARE(export_.VolumeList()->count(), 3);
      QCOMPARE(export_.VolumeList()->itemText(1), QString("STICK_B"));
      QCOMPARE(export_.VolumeList()->itemData(1, Qt::ToolTipRole).toString(), volumes_[1]);
      QCOMPARE(export_.VolumeList()->currentIndex(), c.selected);
      // No check for an export: OK as soon as a volume is chosen.
      QCOMPARE(export_.OkButton()->isEnabled(), c.selected >= 0);
    }
    // An empty list: nothing selected, whatever was stored.
    SetSettingInt("general", "disque", 2);
    CFolderVolumes none({});
    CTransferDlg dialog("Envoyer le planning", false, none);
    QCOMPARE(dialog.VolumeList()->currentIndex(), -1);
    QVERIFY(!dialog.OkButton()->isEnabled());
  }

  void okWaitsForACheckThatFindsAPlanningFromPlandor() {
    SetSettingInt("general", "disque", 0);
    CTransferDlg dialog("Importer un nouveau planning", true, Transfer()->Volumes());
    dialog.SetBannerText("Sélectionner le disque");
    QCOMPARE(dialog.windowTitle(), QString("Transfert par disque amovible"));
    QCOMPARE(dialog.OkButton()->text(), QString("Importer"));
    QCOMPARE(dialog.Banner()->IconId(), 156);
    // While the first check runs: OK disabled, the search shown.
    QVERIFY(dialog.IsChecking());
    QVERIFY(!dialog.OkButton()->isEnabled());
    QCOMPARE(dialog.StatusLine()->text(), QString("Recherche en cours ..."));
    QTRY_VERIFY(!dialog.IsChecking());
    QVERIFY(dialog.OkButton()->isEnabled());
    QCOMPARE(dialog.StatusLine()->text(), QString("Planning du Samedi 12/07/2010"));
    // F1 from the list reaches the dialog's help page.
    QList<int> asked;
    SetHelpHandler([&](int context) { asked << context; });
    QTest::keyClick(dialog.VolumeList(), Qt::Key_F1);
    SetHelpHandler(nullptr);
    QCOMPARE(asked, QList<int>({1215}));

    // The keyboard moves to the volume with another program's file: checked again.
    dialog.VolumeList()->setFocus();
    QTest::keyClick(dialog.VolumeList(), Qt::Key_Down);
    QCOMPARE(dialog.VolumeList()->currentIndex(), 1);
    QVERIFY(!dialog.OkButton()->isEnabled());
    QTRY_VERIFY(!dialog.IsChecking());
    QVERIFY(!dialog.OkButton()->isEnabled());
    QCOMPARE(dialog.StatusLine()->text(), QString());
    dialog.OkButton()->click();  // disabled: nothing
    QCOMPARE(dialog.Result(), QString());

    // Back to the planning, then away before its check answers: only the last counts.
    QSignalSpy answered(&dialog, &CTransferDlg::checkAnswered);
    dialog.VolumeList()->setCurrentIndex(0);
    dialog.VolumeList()->setCurrentIndex(2);
    QTRY_COMPARE(answered.count(), 1);
    QTest::qWait(50);
    QCOMPARE(answered.count(), 1);
    QVERIFY(!dialog.OkButton()->isEnabled());
    QCOMPARE(dialog.StatusLine()->text(), QString());

    // OK stores the choice and gives the volume's root.
    dialog.VolumeList()->setCurrentIndex(0);
    QTRY_VERIFY(dialog.OkButton()->isEnabled());
    dialog.OkButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Result(), volumes_[0]);
    QCOMPARE(GetSettingInt("general", "disque", -1), 0);
  }

  void aDialogGoneBeforeItsCheckAnswersIsLeftAlone() {
    SetSettingInt("general", "disque", 0);
    for (int i = 0; i < 20; ++i) {
      auto* dialog = new CTransferDlg("Importer un nouveau planning", true, Transfer()->Volumes());
      QVERIFY(dialog->IsChecking());
      delete dialog;
    }
    QTest::qWait(100);  // the answers arrive for nobody
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }

  void importFromTheVolume() {
    ImportDay();
    Trigger(ID_FILE_NEW);
    // Cancelled: the day as it was, nothing reported.
    Transfer()->runDialog = [](CTransferDlg&) { return QString(); };
    Frame()->Messages()->ClearMessages();
    Trigger(ID_IMPORT_DISK);
    QVERIFY(Doc().matches.empty());
    QCOMPARE(Frame()->Messages()->LineCount(), 0);

    // A volume emptied between the check and the import: error 133 with its root.
    Transfer()->runDialog = [this](CTransferDlg&) { return volumes_[2]; };
    Trigger(ID_IMPORT_DISK);
    QVERIFY(Doc().matches.empty());
    QVERIFY(LastMessage().endsWith(QString::fromUtf8("Pas de planning dans l'unité de stockage ") +
                                   volumes_[2]));

    // The planning on the stick, the archived day replaced after the question.
    SetSettingInt("general", "disque", 0);
    Transfer()->runDialog = &TransferTest::PressOkOnceChecked;
    Trigger(ID_IMPORT_DISK);
    QCOMPARE(Doc().matches.size(), size_t(4));
    QCOMPARE(Frame()->TitleLabel()->text(), QString("Planning du Samedi 12/07/2010"));
    QVERIFY(questions_.asked.last().contains("existe déjà en archive"));

    // A modified day: question 136 first; Cancel keeps it and shows no dialog.
    Doc().tournoi.nom = "En cours";
    Doc().SetModifiedFlag(true);
    questions_.yesNoCancel = Answer::Cancel;
    bool shown = false;
    Transfer()->runDialog = [&](CTransferDlg&) {
      shown = true;
      return QString();
    };
    Trigger(ID_IMPORT_DISK);
    QVERIFY(!shown);
    QVERIFY(questions_.asked.last().startsWith(QString::fromUtf8("Enregistrer les modifications")));
    QCOMPARE(QString::fromStdString(Doc().tournoi.nom), QString("En cours"));
  }

  void exportMatchesTheCommandLineExport() {
    Frame()->UpdateCommandUI();
    QVERIFY(!Frame()->Action(ID_EXPORT_DISK)->isEnabled());  // no match: nothing to send
    ImportDay();
    SetSettingInt("general", "disque", 2);
    Transfer()->runDialog = &TransferTest::PressOkOnceChecked;
    Trigger(ID_EXPORT_DISK);
    QCOMPARE(LastMessage().section('\t', 1),
             QString::fromUtf8("Transfert sur un disque amovible correctement effectué"));
    const QString planning = volumes_[2] + "/Tressil/Planning";
    QCOMPARE(QDir(planning).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList({"TSL-PLD.pgx"}));

    const QString cliOut = tmp_.path() + "/cli.pgx";
    QProcess cli;
    cli.start(TRESSIL_BINARY_DIR "/src/cli/tressil-cli",
              {"export", QString::fromStdString(Doc().GetArchivePath()), cliOut});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QByteArray expected = ReadAll(cliOut);
    QVERIFY(expected.contains("<planning src=\"Tressil\""));
    QCOMPARE(ReadAll(planning + "/TSL-PLD.pgx"), expected);
  }

  void exportToAVolumeThatCannotTakeIt() {
    ImportDay();
    // A file where the program's folder goes: 154 with the root, the file kept.
    const QString root = volumes_[2];
    QDir(root + "/Tressil/Planning").removeRecursively();
    QDir(root + "/Tressil").removeRecursively();
    QFile blocker(root + "/Tressil");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("keep");
    blocker.close();
    Transfer()->runDialog = [root](CTransferDlg&) { return root; };
    Trigger(ID_EXPORT_DISK);
    QCOMPARE(LastMessage().section('\t', 1),
             QString::fromUtf8("Transfert sur un disque amovible impossible\tL'unité %1 n'est "
                               "pas accessible").arg(root));
    QCOMPARE(ReadAll(root + "/Tressil"), QByteArray("keep"));
  }
};

QTEST_MAIN(TransferTest)
#include "tst_transfer.moc"
