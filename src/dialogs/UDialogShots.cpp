#include "UDialogShots.h"

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>
#include <QTemporaryDir>

#include "FAbout.h"
#include "FCount.h"
#include "FEndGame.h"
#include "FPassword.h"
#include "FSpeed.h"
#include "UClubFile.h"
#include "UClubRows.h"
#include "UClubSeed.h"
#include "UDialogMessages.h"
#include "USettings.h"

namespace dorvessa {

namespace {

// Lays the widget out at its own size offscreen and takes its picture.
QImage Shoot(QWidget& widget) {
  widget.setAttribute(Qt::WA_DontShowOnScreen);
  widget.show();
  if (widget.layout()) widget.layout()->activate();
  widget.adjustSize();
  QApplication::processEvents();
  QImage image = widget.grab().toImage();
  widget.hide();
  return image;
}

// A club file with one member, "Elena", in a temporary folder.
std::string WriteSampleClub(const QTemporaryDir& dir) {
  const std::string path = dir.filePath(QStringLiteral("Dorvessa4.clb")).toStdString();
  TClubLines lines = InitialClubLines(false);
  lines[0] = BuildMemberRow("Elena", 1.45, 57, 23, EncodePassword("rose"));
  WriteClubFile(TClubFile{path, true}, lines);
  return path;
}

TCount SampleCount() {
  return {"57", "17", "21", "4", "25", "  1,45", "  1,47"};
}

QImage ShootEndGame(const TDialogContext& context, int place, TPlayMode mode, int reward) {
  TEndGameInput input;
  input.ResultPlace = place;
  input.ResultScore = place == 1 ? 104 : place == 0 ? -12 : 41;
  input.Mode = mode;
  input.RewardQels = reward;
  TFormEndGame form(input, context);
  return Shoot(form);
}

QImage ShootBox(TBoxKind kind, const QString& text) {
  const auto box = MakeMessageBox(nullptr, kind, text);
  return Shoot(*box);
}

}  // namespace

std::vector<std::string> DialogShotNames() {
  return {"password-member",
          "password-new",
          "count",
          "speed",
          "endgame-best",
          "endgame-good",
          "endgame-bad",
          "endgame-account",
          "about",
          "question-abandon",
          "box-name-changed",
          "box-missing-library",
          "count-design1",
          "password-member-design3"};
}

QImage RenderDialogShot(const std::string& shot, int language, const TDialogPictures* pictures) {
  SubstituteProgramFonts();
  // "<dialog>-design<n>": the dialog in auxiliary design n.
  std::string name = shot;
  int design = 2;
  if (const auto at = shot.rfind("-design"); at != std::string::npos && at + 8 == shot.size()) {
    design = shot.back() - '0';
    name = shot.substr(0, at);
  }
  const int oldLanguage = Language();
  SetLanguage(language);
  TDialogContext context;
  context.Pictures = pictures;
  context.Look.GifAnimation = false;  // pictures stand on their final frames
  context.Look.AuxDesign = design;

  QImage image;
  if (name == "password-member" || name == "password-new") {
    QTemporaryDir dir;
    TWelcomeSetup setup;
    setup.ClubPath = WriteSampleClub(dir);
    setup.Slot = name == "password-member" ? 1 : SlotNewcomer;
    setup.LastName = "Mr.X";
    TFormPassword form(setup, context);
    form.PasswordBox()->setText(QStringLiteral("rose"));
    if (setup.Slot == SlotNewcomer) form.ConfirmBox()->setText(QStringLiteral("rose"));
    image = Shoot(form);
  } else if (name == "count") {
    TFormCount form(SampleCount(), "Elena", TPlayMode::Club, 1, context);
    image = Shoot(form);
  } else if (name == "speed") {
    TSettings settings = DefaultSettings("Mr.X");
    TFormSpeed form(settings, context);
    image = Shoot(form);
  } else if (name == "endgame-best") {
    image = ShootEndGame(context, 1, TPlayMode::Club, 0);
  } else if (name == "endgame-good") {
    image = ShootEndGame(context, 4, TPlayMode::Net, 0);
  } else if (name == "endgame-bad") {
    image = ShootEndGame(context, 0, TPlayMode::Club, 0);
  } else if (name == "endgame-account") {
    image = ShootEndGame(context, 3, TPlayMode::Account, 10);
  } else if (name == "about") {
    TFormAbout form(context);
    image = Shoot(form);
  } else if (name == "question-abandon") {
    image = ShootBox(TBoxKind::Question, AbandonQuestionText());
  } else if (name == "box-missing-library") {
    image = ShootBox(TBoxKind::Attention, MissingLibraryText(QStringLiteral("QelCards06A.dll")));
  } else if (name == "box-name-changed") {
    image = ShootBox(TBoxKind::Information, NameChangedText(QStringLiteral("Elena")));
  }
  SetLanguage(oldLanguage);
  return image;
}

}  // namespace dorvessa
