#pragma once
// The removable-disk transfer: dialog 157, where the desk picks the volume (and, for an
// import, sees whether it holds a planning from Plandor), and the two commands around it.
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Volumes.h"

class QComboBox;
class QLabel;

namespace tressil {

class CGraphicButton;
class CHeaderBanner;
class CTressilDoc;

// Dialog 157. For an import the check of the selected volume runs on a worker at every
// change of the selection and OK waits for its answer; the worker only reads the volume
// and hands its answer back through a queued call, dropped when the dialog is gone or a
// newer check has started.
class CTransferDlg : public QDialog {
  Q_OBJECT
 public:
  // F1: the help page of the removable disk.
  static constexpr int kHelpContext = 1215;

  // title names the transfer ("Importer un nouveau planning"); check: true for an import.
  CTransferDlg(const QString& title, bool check, const IVolumeSource& volumes,
               QWidget* parent = nullptr);
  ~CTransferDlg() override;

  void SetBannerText(const QString& text);
  // The chosen volume's root once the dialog ended with OK, "" otherwise.
  QString Result() const { return result_; }
  // A check has started and not answered yet.
  bool IsChecking() const { return checking_; }

  CHeaderBanner* Banner() const { return banner_; }      // 1092
  QComboBox* VolumeList() const { return list_; }        // 1060
  QLabel* StatusLine() const { return status_; }         // 1075
  CGraphicButton* OkButton() const { return ok_; }       // 1
  CGraphicButton* CancelButton() const { return cancel_; }  // 2

  // OK: stores the choice as "disque" and ends with the volume's root.
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 Q_SIGNALS:
  // The check of the selected volume has answered.
  void checkAnswered();

 private:
  void StartCheck();
  void OnCheckAnswered(quint64 check, const std::optional<std::string>& date);
  void UpdateOk();

  const bool check_;
  CHeaderBanner* banner_;
  QComboBox* list_;
  QLabel* status_;
  CGraphicButton* ok_;
  CGraphicButton* cancel_;
  QString result_;
  quint64 checkNumber_ = 0;  // the newest check; answers of older ones are dropped
  int checkedIndex_ = -1;
  bool checking_ = false;
  bool found_ = false;
};

// Commands 32802 (import from a removable disk) and 32790 (export to one). A child of the
// main window.
class CTransferCommand : public QObject {
  Q_OBJECT
 public:
  CTransferCommand(QWidget* mainWindow, CTressilDoc& doc,
                   std::unique_ptr<IVolumeSource> volumes);
  ~CTransferCommand() override;

  // Question 136 for a modified day, the dialog, then the day on the chosen volume
  // imported. The caller lays the view out again in every case.
  void ImportDisk();
  // The dialog, then the day written on the chosen volume for Plandor.
  void ExportDisk();
  bool CanExportDisk() const;

  void SetVolumeSource(std::unique_ptr<IVolumeSource> volumes);
  const IVolumeSource& Volumes() const { return *volumes_; }
  // Shows the dialog modally and returns its result; tests replace it.
  std::function<QString(CTransferDlg&)> runDialog;

 private:
  QString ChooseVolume(int titleId, int textId, bool check);

  QWidget* mainWindow_;
  CTressilDoc& doc_;
  std::unique_ptr<IVolumeSource> volumes_;
};

}  // namespace tressil
