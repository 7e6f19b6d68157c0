// The "Cards" and "Decks" tabs of the options dialog: the card set, the backs and how they
// change, with sample pictures of both.
#include "FOptions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "FOptionsPage.h"
#include "USettings.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// The host's sample images are drawn at this size.
constexpr int SampleW = 71;
constexpr int SampleH = 96;

QPixmap SamplePixmap(const QImage& image) {
  QPixmap pixmap(SampleW, SampleH);
  // A missing image gives a transparent pixmap of the same size, so the label drops the old
  // picture but keeps its place.
  if (image.isNull()) {
    pixmap.fill(Qt::transparent);
    return pixmap;
  }
  return QPixmap::fromImage(
      image.scaled(SampleW, SampleH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QLabel* MakeSample(QWidget* parent) {
  auto* label = new QLabel(parent);
  // Two pixels more than the sample, for the one-pixel border on each side.
  label->setFixedSize(SampleW + 2, SampleH + 2);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(QStringLiteral("border: 1px solid #B08A3C; background: #2E6B3A;"));
  return label;
}

}  // namespace

QWidget* TFormOptions::BuildCards() {
  auto* page = new QWidget(this);
  QVBoxLayout* column = PageColumn(page);
  FCardSet = new QComboBox(page);
  FCardSet->setMaxVisibleItems(16);
  connect(FCardSet, &QComboBox::currentIndexChanged, this, [this](int i) {
    // An index of -1 means no entry and is ignored.
    if (i >= 0) ChooseCardSet(i);
  });
  column->addWidget(FCardSet);
  auto* row = new QHBoxLayout;
  row->addStretch();
  // Four labels, one for each sample card the host returns; labels without an image stay blank.
  for (int i = 0; i < 4; ++i) {
    FSampleCards.push_back(MakeSample(page));
    row->addWidget(FSampleCards.back());
  }
  row->addStretch();
  column->addLayout(row);
  column->addStretch();
  return page;
}

QWidget* TFormOptions::BuildDecks() {
  auto* page = new QWidget(this);
  QVBoxLayout* column = PageColumn(page);
  auto* row = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  FBack = new QComboBox(page);
  connect(FBack, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) ChooseBack(i);
  });
  left->addWidget(FBack);
  auto* group = new QGroupBox(page);
  Caption(group, Words::OptModification);
  auto* radios = new QVBoxLayout(group);
  // The group's ids are the TBackMode values, so idClicked hands over the mode itself.
  auto* buttons = new QButtonGroup(this);
  const TWordRow modeRows[3] = {Words::OptChangeDecks, Words::OptAlwaysOne, Words::OptRandom};
  for (int mode = 0; mode < 3; ++mode) {
    FBackMode[mode] = new QRadioButton(group);
    Caption(FBackMode[mode], modeRows[mode]);
    buttons->addButton(FBackMode[mode], mode);
    radios->addWidget(FBackMode[mode]);
  }
  connect(buttons, &QButtonGroup::idClicked, this, [this](int mode) {
    // Only AlwaysOne sets the flag; ChangeDecks and Random both clear it. When the host cannot
    // load the backs, back 0 is chosen instead.
    FSettings.DeckAlwaysOne = mode == AlwaysOne;
    if (!FHost.OnBacksChanged()) ChooseBack(0);
    ShowSamples();
  });
  left->addWidget(group);
  left->addStretch();
  row->addLayout(left, 1);
  FSampleBack = MakeSample(page);
  row->addSpacing(12);
  row->addWidget(FSampleBack, 0, Qt::AlignTop);
  column->addLayout(row);
  column->addStretch();
  return page;
}

void TFormOptions::ShowBackMode() {
  // Backs 8..11 allow only Random, all others only the two other modes; DeckBack 9 checks Random,
  // DeckBack 3 with DeckAlwaysOne checks AlwaysOne.
  const bool random = BacksAlwaysRandom(FSettings.DeckBack);
  FBackMode[ChangeDecks]->setEnabled(!random);
  FBackMode[AlwaysOne]->setEnabled(!random);
  FBackMode[Random]->setEnabled(random);
  const TBackMode mode = random ? Random : FSettings.DeckAlwaysOne ? AlwaysOne : ChangeDecks;
  FBackMode[mode]->setChecked(true);
}

void TFormOptions::ShowSamples() {
  const std::vector<QImage> cards = FHost.SampleCards();
  for (std::size_t i = 0; i < FSampleCards.size(); ++i)
    FSampleCards[i]->setPixmap(SamplePixmap(i < cards.size() ? cards[i] : QImage()));
  FSampleBack->setPixmap(SamplePixmap(FHost.SampleBack()));
}

void TFormOptions::ChooseCardSet(int set) {
  // The field is written before the host is asked, since the host loads what the settings record
  // names.
  FSettings.CardSet = static_cast<uint8_t>(set);
  // On failure the set falls back to 0 and the host is asked again; the box is moved with signals
  // blocked so this handler does not run a second time. When set 0 itself fails, nothing further
  // is tried.
  if (!FHost.OnDeckChanged() && set != 0) {
    FSettings.CardSet = 0;
    {
      const QSignalBlocker block(FCardSet);
      FCardSet->setCurrentIndex(0);
    }
    FHost.OnDeckChanged();
  }
  ShowSamples();
}

void TFormOptions::ChooseBack(int back) {
  FSettings.DeckBack = static_cast<uint8_t>(back);
  // A random-only back clears the always-one flag before the host loads, so the host never sees
  // both together.
  if (BacksAlwaysRandom(back)) FSettings.DeckAlwaysOne = false;
  if (!FHost.OnBacksChanged() && back != 0) {
    FSettings.DeckBack = 0;
    {
      const QSignalBlocker block(FBack);
      FBack->setCurrentIndex(0);
    }
    FHost.OnBacksChanged();
  }
  // The back modes are redrawn because the chosen back decides which modes are enabled.
  ShowBackMode();
  ShowSamples();
}

}  // namespace dorvessa
