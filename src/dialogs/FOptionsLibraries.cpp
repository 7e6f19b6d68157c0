// The "Libraries" tab of the options dialog: which resource libraries are there, downloading
// a missing one, and checking again.
#include "FOptions.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "FOptionsPage.h"
#include "UAppHints.h"
#include "UDialogMessages.h"
#include "UDialogParts.h"
#include "UDownload.h"
#include "UEventLoopWaiter.h"
#include "UWordsRows.h"

namespace dorvessa {

// Builds one grid row per library kind 1..DownloadKinds: the file name, a state label and a
// download button, at grid row kind - 1. The labels and buttons are pushed in kind order, so
// element kind - 1 of FLibraryStates and FDownloadButtons belongs to that kind. ShowLibraries,
// DownloadButton and LibraryState all rely on this.
QWidget* TFormOptions::BuildLibraries() {
  auto* page = new QWidget(this);
  QVBoxLayout* column = PageColumn(page);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(3);
  const QFont buttonFont = FContext.RoleFont(1, 13, true);
  for (int kind = 1; kind <= DownloadKinds; ++kind) {
    auto* name = new QLabel(QString::fromLatin1(ResourceLibraryFileName(kind)), page);
    SetTextColour(name, LabelColour);
    auto* state = new QLabel(page);
    TQelCardsButton* download = MakeCommandButton(page, FContext);
    download->setFont(buttonFont);
    Caption(download, Words::DownloadLibrary);
    // kind is captured by value, so each button downloads its own library.
    connect(download, &QPushButton::clicked, this, [this, kind] { Download(kind); });
    // What the button does, in a balloon beside it.
    AttachInfoBalloon(
        download, [kind] { return QString::fromLatin1(ResourceLibraryFileName(kind)); },
        [] { return WordText(Words::HintDownloadLibrary); },
        TALHintBalloonArrowPosition::bapBottomLeft);
    grid->addWidget(name, kind - 1, 0);
    grid->addWidget(state, kind - 1, 1);
    grid->addWidget(download, kind - 1, 2);
    FLibraryStates.push_back(state);
    FDownloadButtons.push_back(download);
  }
  grid->setColumnStretch(1, 1);
  column->addLayout(grid);
  FCheck = MakeCommandButton(page, FContext);
  FCheck->setFont(FContext.RoleFont(1, 14, true));
  Caption(FCheck, Words::CheckLibrary);
  connect(FCheck, &QPushButton::clicked, this, [this] {
    // Checking again refreshes the designs as well as the states, because ShowDesigns enables the
    // purple entries from the same check.
    FLibraries = FHost.CheckLibraries();
    ShowLibraries();
    ShowDesigns();
  });
  column->addLayout(CentredRow({FCheck}));
  column->addStretch();
  return page;
}

QPushButton* TFormOptions::DownloadButton(int kind) const {
  // Any kind outside 1..DownloadKinds gives nullptr instead of indexing the vector.
  return kind >= 1 && kind <= DownloadKinds ? FDownloadButtons[static_cast<std::size_t>(kind - 1)]
                                            : nullptr;
}

QLabel* TFormOptions::LibraryState(int kind) const {
  return kind >= 1 && kind <= DownloadKinds ? FLibraryStates[static_cast<std::size_t>(kind - 1)]
                                            : nullptr;
}

void TFormOptions::ShowLibraries() {
  for (int kind = 1; kind <= DownloadKinds; ++kind) {
    // FDownloadEnabled is indexed by the kind itself, while the widget vectors use kind - 1. A
    // flag that is set marks the library as missing: red text and an enabled button. A clear flag
    // gives green text and a disabled button.
    const bool missing = FLibraries.FDownloadEnabled[static_cast<std::size_t>(kind)];
    QLabel* state = FLibraryStates[static_cast<std::size_t>(kind - 1)];
    state->setText(WordText(missing ? Words::LibraryMissing : Words::LibraryPresent));
    SetTextColour(state, missing ? QColor(0xC0, 0x00, 0x00) : QColor(0x00, 0x80, 0x00));
    FDownloadButtons[static_cast<std::size_t>(kind - 1)]->setEnabled(missing);
  }
}

// Sets a wait cursor, runs the transfer through RunWaiting and restores the cursor afterwards. It
// then plays a success or failure sound, and on success tells the host which kind arrived; on
// failure it shows the connection error.
void TFormOptions::Download(int kind) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The transfer runs beside the window, which stays painted and takes no input meanwhile.
  TDownloadResult result;
  const std::string folder = FHost.LibraryWebFolder();
  TEventLoopWaiter waiter;
  // result is captured by reference and is read only after RunWaiting has returned.
  RunWaiting([&] { result = DownloadResourceLibrary(kind, folder); }, waiter);
  QApplication::restoreOverrideCursor();
  FContext.Play(result.FOk ? "WToMenK" : "WWrongs");
  if (result.FOk)
    FHost.OnLibraryDownloaded(kind);
  else
    ShowErrorBox(this, WordText(Words::CouldNotConnect));
  // The libraries are checked again after success and after failure alike, so the state labels,
  // buttons and purple entries match the disk.
  FLibraries = FHost.CheckLibraries();
  ShowLibraries();
  ShowDesigns();
}

}  // namespace dorvessa
