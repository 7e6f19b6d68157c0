#pragma once
// Helpers of the dialog tests: a sound sink that records, pictures made on the fly, and a
// watcher that answers the message boxes a dialog opens (they are modal, so the test could
// not go on otherwise) and keeps their texts.

#include <map>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "UDialogKit.h"

namespace dorvessa::test {

class TRecordingSounds : public TDialogSounds {
 public:
  void PlaySound(std::string_view name) override { Played.emplace_back(name); }
  std::vector<std::string> Played;
};

// Pictures of one colour per name; animations of a given frame count.
class TFakePictures : public TDialogPictures {
 public:
  std::map<std::string, QSize> Still;
  std::map<std::string, int> Animations;  // name -> frame count
  mutable std::vector<std::string> Asked;

  QImage Picture(std::string_view name) const override {
    Asked.emplace_back(name);
    const auto it = Still.find(std::string(name));
    if (it == Still.end()) return {};
    QImage image(it->second, QImage::Format_ARGB32);
    image.fill(QColor(0xC0, 0x90, 0x20));
    return image;
  }
  std::vector<TFrame> Frames(std::string_view name) const override {
    Asked.emplace_back(name);
    std::vector<TFrame> frames;
    const auto it = Animations.find(std::string(name));
    if (it == Animations.end()) return frames;
    for (int i = 0; i < it->second; ++i) {
      QImage image(60, 75, QImage::Format_ARGB32);
      image.fill(QColor(i * 8 % 256, 40, 200));
      frames.push_back({image, 20});
    }
    return frames;
  }
};

// Answers every message box that comes up while it lives, with `answer`.
class TBoxWatcher {
 public:
  explicit TBoxWatcher(QMessageBox::StandardButton answer = QMessageBox::Ok) : FAnswer(answer) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
    FTimer.start(5);
  }
  QStringList Texts;
  QStringList Titles;
  QStringList Buttons;  // captions of the boxes' buttons, in order

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    Texts << box->text();
    Titles << box->windowTitle();
    for (QAbstractButton* b : box->buttons()) Buttons << b->text();
    // The boxes' buttons are the program's own: find the answer by its role.
    const QMessageBox::ButtonRole role = FAnswer == QMessageBox::Yes  ? QMessageBox::YesRole
                                         : FAnswer == QMessageBox::No ? QMessageBox::NoRole
                                                                      : QMessageBox::AcceptRole;
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == role) {
        b->click();
        return;
      }
    box->reject();
  }
  QMessageBox::StandardButton FAnswer;
  QTimer FTimer;
};

// Clicks `button` of the active modal dialog once it is up (for exec() paths).
inline void ClickWhenModal(std::function<QAbstractButton*(QWidget*)> find) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, find] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (QAbstractButton* b = find(modal)) {
        timer->stop();
        timer->deleteLater();
        b->click();
      }
    }
  });
  timer->start(5);
}

}  // namespace dorvessa::test
