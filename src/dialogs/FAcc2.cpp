/*
 * A modal dialog for the account's personal data. The left side has a picture button, a hint and a
 * "Refresh photo" button; the right side has one caption and line edit per card caption, filled
 * from the card when it answered. Choosing a file checks it and keeps its bytes in FChosen, and
 * the preview switches to them. Those bytes also enable the upload, which clears them again on
 * success. "Update info" gathers the lines into a TInfo14 and saves them. Every message goes
 * through FPrompts.Notice, and only when that prompt is set.
 */
#include "FAcc2.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// PhotoSize is the exact size a chosen JPEG must have. ShownSize is half of it in each direction
// and is used for the preview.
constexpr QSize PhotoSize{200, 250};
constexpr QSize ShownSize{100, 125};
constexpr int CardLineLimit = 60;

}  // namespace

TFAcc2::TFAcc2(TAccount& account, const TDialogContext& context, TAccountPrompts prompts,
               QWidget* parent)
    : QDialog(parent), FAccount(account), FContext(context), FPrompts(std::move(prompts)) {
  setModal(true);
  setWindowTitle(WordText(Words::AccPersonalData));
  FHeader = new TDialogHeader(FContext, {"Acc1", "Acc"}, this);
  FHeader->SetTitle(WordText(Words::AccPersonalData));

  auto* row = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  FPicture = new QPushButton(this);
  FPicture->setFlat(true);
  FPicture->setIconSize(ShownSize);
  // Adds 3 px on each side of the icon inside the flat button.
  FPicture->setFixedSize(ShownSize + QSize(6, 6));
  FPicture->setToolTip(WordText(Words::AccChoosePhoto));
  connect(FPicture, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, WordText(Words::AccChoosePhoto), {},
                                                      QStringLiteral("JPEG (*.jpg *.jpeg)"));
    if (!path.isEmpty()) ChoosePicture(path);
  });
  left->addWidget(FPicture);
  auto* hint = new QLabel(WordText(Words::AccChoosePhoto), this);
  hint->setWordWrap(true);
  hint->setFixedWidth(ShownSize.width() + 6);
  SetTextColour(hint, LabelColour);
  left->addWidget(hint);
  FRefreshPhoto = MakeCommandButton(this, FContext);
  FRefreshPhoto->setText(WordText(Words::RefreshPhoto));
  FRefreshPhoto->setEnabled(false);
  connect(FRefreshPhoto, &QPushButton::clicked, this, [this] { RefreshPhotoClick(); });
  left->addWidget(FRefreshPhoto);
  left->addStretch(1);
  row->addLayout(left);

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  const std::vector<QString> captions = CardCaptions();
  // texts is indexed with the captions' index, so it must hold at least as many entries as there
  // are captions.
  const std::vector<std::string> texts = CardTexts(FAccount.Card.Value);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto* caption = new QLabel(captions[i] + QLatin1Char(':'), this);
    SetTextColour(caption, LabelColour);
    auto* edit = new QLineEdit(FAccount.Card.Ok ? QtFromCp1251(texts[i]) : QString(), this);
    edit->setMaxLength(CardLineLimit);
    // Wide enough for 24 'n' characters in the edit's own font.
    edit->setMinimumWidth(QFontMetrics(edit->font()).horizontalAdvance(QString(24, 'n')));
    grid->addWidget(caption, static_cast<int>(i), 0);
    grid->addWidget(edit, static_cast<int>(i), 1);
    FLines.push_back(edit);
  }
  row->addLayout(grid, 1);

  QPushButton* update = MakeCommandButton(this, FContext);
  update->setText(WordText(Words::UpdateInfo));
  connect(update, &QPushButton::clicked, this, [this] { UpdateInfoClick(); });
  QPushButton* cancel = MakeCommandButton(this, FContext);
  cancel->setText(WordText(Words::CancelButton));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addLayout(row);
  column->addLayout(CentredRow({update, cancel}));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (FContext.Look.PurpleDesign) UsePurpleTextColours(this);
  if (FContext.ApplyCursors) FContext.ApplyCursors(this);
  ShowPicture();
}

void TFAcc2::ShowPicture() {
  // A chosen file is previewed as a successful answer. With nothing chosen, the account's stored
  // picture is used instead.
  const TAnswer<std::string> chosen{!FChosen.empty(), FChosen};
  FPicture->setIcon(QPixmap::fromImage(AccountPicture(FChosen.empty() ? FAccount.Picture : chosen,
                                                      FAccount.User.Sex, ShownSize, FContext)));
}

bool TFAcc2::ChoosePicture(const QString& path) {
  QFile file(path);
  QByteArray bytes;
  // The file is read only when it opens and is no larger than MaxPictureBytes. Otherwise bytes
  // stays empty and the check below fails.
  if (file.open(QIODevice::ReadOnly) && file.size() <= static_cast<qint64>(TServiceClient::MaxPictureBytes))
    bytes = file.readAll();
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  // Format and size come from the header. read() then decodes the whole image, so a truncated file
  // is also refused. For example, a 400 x 500 JPEG fails the size test.
  const bool jpeg = !bytes.isEmpty() && reader.format() == "jpeg" && reader.size() == PhotoSize &&
                    !reader.read().isNull();
  if (!jpeg) {
    if (FPrompts.Notice) FPrompts.Notice(this, WordText(Words::PhotoFormat));
    return false;
  }
  FChosen = bytes.toStdString();
  FRefreshPhoto->setEnabled(true);
  ShowPicture();
  return true;
}

void TFAcc2::RefreshPhotoClick() {
  // Nothing is uploaded until a file has been chosen. A failed upload keeps FChosen and the button
  // enabled, so it can be retried.
  if (FChosen.empty()) return;
  if (!FAccount.UploadPicture(FChosen)) {
    if (FPrompts.Notice) FPrompts.Notice(this, WordText(Words::PhotoUploadFailed));
    return;
  }
  FChosen.clear();
  FRefreshPhoto->setEnabled(false);
  ShowPicture();
}

void TFAcc2::UpdateInfoClick() {
  std::vector<std::string> t;
  for (const QLineEdit* edit : FLines) {
    std::string text = Cp1251FromQt(edit->text());
    // Replaces bytes after the cp1251 conversion.
    for (char& c : text)
      if (c == '$' || c == '~') c = ' ';
    t.push_back(text);
  }
  // Uses t[0] to t[13], so there must be at least fourteen card lines. A failed save only shows
  // the notice; the lines keep what was typed.
  const TInfo14 card{t[0], t[1], t[2],  t[3],  t[4],  t[5],  t[6],
                     t[7], t[8], t[9], t[10], t[11], t[12], t[13]};
  if (!FAccount.SaveCard(card) && FPrompts.Notice)
    FPrompts.Notice(this, WordText(Words::NoConnectExclaim));
}

}  // namespace dorvessa
