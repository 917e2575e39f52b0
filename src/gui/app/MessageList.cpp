/*
 * Collects time-stamped status lines in a list, newest first, draws them and sounds the error
 * sound. Core workflows report through Port(), whose adapter calls AddMessage directly on the
 * list's thread or queues it from any other thread. AddMessage prefixes the time, inserts at row 0
 * and emits lastIconChanged, which CMessagesBar follows for its left icon. Sounds go through
 * SoundPlayer(), a process-wide player that tests can replace, with wave names found by
 * ResolveWaveFile. CMessageDelegate sets each line's tab-separated fields on fixed tab stops, and
 * the bar reads its first style icon only when its label first paints.
 */
#include "app/MessageList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/TressilApp.h"
#include "comm/Pieces.h"
#include "controls/Icons.h"
#include "controls/QtStrings.h"
#include "document/Settings.h"
#include "text/Strings.h"
#include "model/Clock.h"

namespace tressil {

// ---------------------------------------------------------------------------------------
// Sound

namespace {

// True as soon as any top-level window is exposed, meaning it is actually on screen.
bool AWindowShown() {
  const auto windows = QGuiApplication::topLevelWindows();
  return std::any_of(windows.begin(), windows.end(), [](QWindow* w) { return w->isExposed(); });
}

// Re-arms itself every 20 ms while the sound piece is not loaded, tries remain and no window is
// exposed; with 50 tries the wait is bounded to about a second, after which it plays anyway.
void PlayWhenShown(const QUrl& source, int tries) {
  // Without an application instance there is no event loop to run the timer, so it plays at once.
  if (!PieceLoaded("sound") && tries > 0 && !AWindowShown() && QCoreApplication::instance()) {
    QTimer::singleShot(20, QCoreApplication::instance(),
                       [source, tries] { PlayWhenShown(source, tries - 1); });
    return;
  }
  if (const SoundPiece* sound = LoadSoundPiece()) {
    sound->playWave(source);
  } else {
    // Without the sound piece, as without the wave file: the beep.
    QApplication::beep();
  }
}

}  // namespace

void CSystemSoundPlayer::PlayWave(const QUrl& source) {
  // Qt Multimedia comes with the first sound, and reaches the sound server only then; a
  // warning of the opening waits for the window to be on screen (a second at most), so
  // that loading it does not hold up the first paint.
  PlayWhenShown(source, 50);
}

void CSystemSoundPlayer::Beep() { QApplication::beep(); }

namespace {
// Set by SetSoundPlayer; while null, SoundPlayer() falls back to the lazily created system player.
ISoundPlayer* g_player = nullptr;

// The application's own folder when it has one set, otherwise the executable's directory.
QString ProgramFolder() {
  if (CTressilApp* app = CTressilApp::Instance(); app && !app->ProgramFolder().isEmpty())
    return app->ProgramFolder();
  return QCoreApplication::applicationDirPath();
}
}  // namespace

namespace {
CSystemSoundPlayer* g_systemPlayer = nullptr;
}  // namespace

ISoundPlayer& SoundPlayer() {
  if (g_player) return *g_player;
  if (!g_systemPlayer) {
    g_systemPlayer = new CSystemSoundPlayer;
    // Its sound effect must go before the application does, not at process exit.
    qAddPostRoutine([] {
      delete g_systemPlayer;
      g_systemPlayer = nullptr;
    });
  }
  return *g_systemPlayer;
}

void SetSoundPlayer(ISoundPlayer* player) { g_player = player; }

// Example: "C:\Sons\bip.wav" on Linux is not absolute and has no '/', so the bare name "bip.wav"
// is tried in folder/sounds, then folder, then as ":/sounds/bip.wav".
QUrl ResolveWaveFile(const QString& name) {
  if (name.isEmpty()) return QUrl();
  const QFileInfo given(name);
  if ((given.isAbsolute() || name.contains('/')) && given.isFile())
    return QUrl::fromLocalFile(given.absoluteFilePath());
  // A settings file from another machine may hold a Windows path: only its name counts.
  QString bare = name;
  // lastIndexOf gives -1 when a separator is absent; qMax keeps whichever separator comes last, so
  // mixed paths also reduce to their name.
  const qsizetype cut = qMax(bare.lastIndexOf('/'), bare.lastIndexOf('\\'));
  if (cut >= 0) bare = bare.mid(cut + 1);
  // A name ending in a separator leaves nothing to search for.
  if (bare.isEmpty()) return QUrl();
  const QString folder = ProgramFolder();
  for (const QString& candidate : {folder + "/sounds/" + bare, folder + "/" + bare}) {
    if (QFileInfo(candidate).isFile()) return QUrl::fromLocalFile(candidate);
  }
  EnsureTressilResources();
  // Built-in resources are looked up lowercased, so "Notify.WAV" matches ":/sounds/notify.wav".
  const QString builtIn = ":/sounds/" + bare.toLower();
  if (QFile::exists(builtIn)) return QUrl("qrc" + builtIn);
  return QUrl();
}

void PlayWaveOrBeep(const QString& name) {
  // A substring test: ".wav" anywhere in the name qualifies, not only at its end.
  if (name.contains(QLatin1String(".wav"), Qt::CaseInsensitive)) {
    const QUrl source = ResolveWaveFile(name);
    if (!source.isEmpty()) {
      SoundPlayer().PlayWave(source);
      return;
    }
  }
  SoundPlayer().Beep();
}

// ---------------------------------------------------------------------------------------
// Drawing a line

QColor CMessageDelegate::LineColour(int row) { return row == 0 ? QColor(0, 0, 0) : QColor(128, 128, 128); }

int CMessageDelegate::TabWidth(const QFontMetrics& metrics) {
  // The floor of 1 keeps FieldPositions from dividing by zero when the font reports no average
  // width.
  return qMax(1, kTabChars * metrics.averageCharWidth());
}

// Example: with a 56-pixel tab, a field 40 pixels wide makes the next start at 56; one ending
// exactly at 56 pushes the next to 112, so adjacent fields never touch.
QList<int> CMessageDelegate::FieldPositions(const QString& line, const QFontMetrics& metrics) {
  QList<int> positions;
  const int tab = TabWidth(metrics);
  int x = 0;
  const QStringList fields = line.split('\t');
  for (int i = 0; i < fields.size(); ++i) {
    positions << x;
    const int end = x + metrics.horizontalAdvance(fields[i]);
    // The next field starts at the first tab stop past this one's end.
    x = (end / tab + 1) * tab;
  }
  return positions;
}

int CMessageDelegate::Measure(const QFont& font) const {
  // Only the first font measured counts; later calls return the cached height, never below 16.
  if (itemHeight_ == 0) itemHeight_ = qMax(16, QFontMetrics(font).height() + 2);
  return itemHeight_;
}

QSize CMessageDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int h = Measure(option.font);
  const QString line = index.data(Qt::DisplayRole).toString();
  const QFontMetrics fm(option.font);
  const QList<int> pos = FieldPositions(line, fm);
  // split always yields at least one field, so the width is where the last field starts plus its
  // own advance.
  const int width = pos.isEmpty() ? 0 : pos.back() + fm.horizontalAdvance(line.section('\t', -1));
  // The h-pixel icon square and a 2-pixel gap come before the text.
  return QSize(h + 2 + width, h);
}

void CMessageDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const int h = Measure(option.font);
  const QRect r = option.rect;
  painter->save();
  const QIcon icon = CMessageList::SystemIcon(index.data(Qt::UserRole).toInt());
  if (!icon.isNull()) icon.paint(painter, QRect(r.left(), r.top(), h, h));

  painter->setFont(option.font);
  painter->setPen(LineColour(index.row()));
  const QFontMetrics fm(option.font);
  const QString line = index.data(Qt::DisplayRole).toString();
  const QStringList fields = line.split('\t');
  const QList<int> pos = FieldPositions(line, fm);
  // Text begins after the h × h icon square and a 2-pixel gap, matching sizeHint.
  const int left = r.left() + h + 2;
  painter->setClipRect(r);
  for (int i = 0; i < fields.size(); ++i) {
    // Each cell reaches from its tab stop to the row's right edge; qMax(0, …) stops the width
    // going negative when a stop lies past it.
    const QRect cell(left + pos[i], r.top(), qMax(0, r.right() - left - pos[i] + 1), r.height());
    painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fields[i]);
  }
  painter->restore();
}

// ---------------------------------------------------------------------------------------
// The list

class CMessageList::PortAdapter : public IMessagePort {
 public:
  explicit PortAdapter(CMessageList* list) : list_(list) {}
  // The QPointer makes reports that arrive after the list is destroyed do nothing.
  void AddMessage(int icon, const std::string& text) override {
    CMessageList* list = list_.data();
    if (!list) return;
    const QString t = QString::fromStdString(text);
    if (QThread::currentThread() == list->thread()) list->AddMessage(icon, t);
    else list->PostMessage(icon, t);
  }
  void ClearMessages() override {
    CMessageList* list = list_.data();
    if (!list) return;
    if (QThread::currentThread() == list->thread()) list->ClearMessages();
    else QMetaObject::invokeMethod(list, [list] { list->ClearMessages(); }, Qt::QueuedConnection);
  }

 private:
  QPointer<CMessageList> list_;
};

CMessageList::CMessageList(QWidget* parent)
    : QListWidget(parent), delegate_(new CMessageDelegate(this)), port_(std::make_unique<PortAdapter>(this)) {
  setObjectName(QStringLiteral("messages"));
  setItemDelegate(delegate_);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setSelectionMode(QAbstractItemView::NoSelection);
  // Uniform sizes match Measure, which gives every row the same height.
  setUniformItemSizes(true);
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
}

CMessageList::~CMessageList() = default;

IMessagePort& CMessageList::Port() { return *port_; }

void CMessageList::AddMessage(int icon, const QString& text) {
  // Example: at nine past ten, "Court libre" becomes " 10:09\tCourt libre"; the icon id is kept in
  // UserRole for the delegate and LineIcon.
  const QString line = QStringLiteral(" ") + QString::fromStdString(FormatHHMM(Clock().Now())) +
                       QStringLiteral("\t") + text;
  auto* item = new QListWidgetItem(line);
  item->setData(Qt::UserRole, icon);
  insertItem(0, item);
  scrollToTop();
  // The former top line turns grey: the whole list is drawn again.
  viewport()->update();
  lastIcon_ = icon;
  Q_EMIT lastIconChanged(icon);
  Q_EMIT messageAdded(icon, line);
  if (CallsForAttention(icon)) PlayErrorSound();
}

void CMessageList::AddMessage(int icon, int stringId) {
  AddMessage(icon, LoadQString(stringId));
}

void CMessageList::ClearMessages() {
  clear();
  // After clearing, the bar falls back to the information icon.
  lastIcon_ = ICON_INFO;
  Q_EMIT lastIconChanged(ICON_INFO);
  Q_EMIT messagesCleared();
}

void CMessageList::PlayErrorSound() {
  const QString file = QString::fromStdString(GetSetting("parametres", "sonErreur", "notify.wav"));
  // sonOk set to 0 silences the error sound; the file setting defaults to "notify.wav".
  if (GetSettingInt("parametres", "sonOk", 1) == 0) return;
  PlayWaveOrBeep(file);
}

void CMessageList::PostMessage(int icon, const QString& text) {
  // The list itself is the context of the queued call, so Qt drops the call if the list is
  // destroyed before it runs.
  QMetaObject::invokeMethod(this, [this, icon, text] { AddMessage(icon, text); }, Qt::QueuedConnection);
}

QString CMessageList::LineText(int row) const {
  const QListWidgetItem* it = item(row);
  return it ? it->text() : QString();
}

int CMessageList::LineIcon(int row) const {
  const QListWidgetItem* it = item(row);
  // 0 for a row that does not exist.
  return it ? it->data(Qt::UserRole).toInt() : 0;
}

QIcon CMessageList::SystemIcon(int iconId) {
  QStyle* style = QApplication::style();
  switch (iconId) {
    case ICON_ERROR: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case ICON_WARNING: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case ICON_INFO: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    // Any other id yields a null icon: the delegate then draws none and the bar shows an empty
    // pixmap.
    default: return QIcon();
  }
}

// ---------------------------------------------------------------------------------------
// The bar

CMessagesBar::CMessagesBar(QWidget* parent)
    : QWidget(parent), list_(new CMessageList(this)), icon_(new QLabel(this)) {
  setObjectName(QStringLiteral("messagesBar"));
  icon_->setFixedWidth(kIconAreaWidth);
  icon_->setAccessibleName(tr("Gravité du dernier message"));
  icon_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  icon_->setContentsMargins(0, 4, 0, 0);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(icon_);
  layout->addWidget(list_, 1);
  connect(list_, &CMessageList::lastIconChanged, this, &CMessagesBar::ShowIcon);
  // The style's icons come through the desktop theme, whose first look-up costs as much as
  // the rest of the bar: the window's first sight does not wait for it.
  shownIcon_ = list_->LastIcon();
  // The filter on the label catches its first paint, when ShowIcon finally reads the style.
  icon_->installEventFilter(this);
}

bool CMessagesBar::eventFilter(QObject* watched, QEvent* event) {
  // Only the first paint of the label loads the icon; later paints pass straight through.
  if (watched == icon_ && event->type() == QEvent::Paint && !iconDrawn_) {
    iconDrawn_ = true;
    ShowIcon(shownIcon_);
  }
  return QWidget::eventFilter(watched, event);
}

void CMessagesBar::ShowIcon(int iconId) {
  shownIcon_ = iconId;
  // Before the first paint the id is only recorded, for the filter to draw it.
  if (!iconDrawn_) return;  // the first paint draws it
  const QIcon icon = CMessageList::SystemIcon(iconId);
  icon_->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(kIconSize, kIconSize));
}

QSize CMessagesBar::sizeHint() const { return QSize(600, 110); }

}  // namespace tressil
