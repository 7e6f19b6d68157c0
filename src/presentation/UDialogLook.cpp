/*
 * Paints the dialog looks' backgrounds and headers with QPainter. It draws pictures from the
 * dialog graphics library and tells a missing picture apart from a missing library, and it builds
 * the frames of a dialog's animated icon. The painters are free functions that save and restore
 * the painter around any render hints they set. Only TIconAnimator keeps state across calls: its
 * frame counter.
 */
#include "UDialogLook.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include "UDialogLookNames.h"
#include "UDirectories.h"

namespace dorvessa {

QColor DialogFaceColour() {
  return QGuiApplication::palette().color(QPalette::Button);
}

void PaintGreyFace(QPainter& p, const QRect& client) {
  p.fillRect(client, DialogFaceColour());
}

void PaintPurpleLook(QPainter& p, const QImage& background, const QImage& caption,
                     QPoint captionAt) {
  if (!background.isNull()) p.drawImage(QPoint(0, 0), background);
  if (!caption.isNull()) p.drawImage(captionAt, caption);
}

void PaintGreyCaption(QPainter& p, const QRect& header, const QImage& caption) {
  if (caption.isNull()) return;
  QSize size = caption.size();
  if (size.width() > header.width())  // a window held narrower still shows the whole caption
    size = size.scaled(header.width(), size.height(), Qt::KeepAspectRatio);
  const QRect r(QPoint(0, 0), size);
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(r.translated(header.center() - r.center()), caption);
  p.restore();
}

void PaintCaptionBar(QPainter& p, QPoint at, const QImage& bar, const QString& title, QFont serif) {
  const QRect place(at, bar.isNull() ? QSize(0, 0) : bar.size());
  if (!bar.isNull()) p.drawImage(at, bar);
  // serif is a copy, so making it bold leaves the caller's font unchanged. The shadow is drawn 2
  // pixels down and right first so that the yellow text covers it. With no bar, the title is
  // centred in an empty rectangle at `at`.
  serif.setBold(true);
  p.save();
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(serif);
  const QString text = title.toUpper();
  p.setPen(QColor(0x20, 0x00, 0x00, 200));
  p.drawText(place.translated(2, 2), Qt::AlignCenter, text);
  p.setPen(QColor(0xFF, 0xFF, 0x00));
  p.drawText(place, Qt::AlignCenter, text);
  p.restore();
}

void PaintRibbon(QPainter& p, const QRect& place, const QImage& ribbon, const QImage& caption) {
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!ribbon.isNull()) p.drawImage(place, ribbon);
  p.restore();
  // The ribbon's band sits a little above the middle of its picture.
  const QRect band(place.left(), place.top(), place.width(), place.height() * 84 / 100);
  PaintGreyCaption(p, band, caption);
}

TLibraryDraw DrawLibraryPicture(QPainter& p, const TAssets& assets, std::string_view name,
                                QPoint at, const TLibraryPresence& present) {
  const QImage picture = assets.LoadLibraryPng(name, DialogGraphicsLibrary);
  if (!picture.isNull()) {
    p.drawImage(at, picture);
    return TLibraryDraw::Drawn;
  }
  // This is checked only after loading has failed. A caller can pass `present` in place of the
  // real file check.
  const bool there =
      present ? present(DialogGraphicsLibrary) : ResourceLibraryPresent(DialogGraphicsLibrary);
  return there ? TLibraryDraw::PictureMissing : TLibraryDraw::LibraryMissing;
}

QImage TIconAnimator::Step(const QImage& background, QPoint at, const QImage& strip, int frames) {
  // The counter starts at 0, so the first call shows frame 1; with 20 frames, the 21st call wraps
  // back to 1. Frame n is cut from x = (n−1)·48 of the strip and drawn over the piece of
  // background at `at`, so its transparent parts show the dialog behind it.
  ++FCounter;
  if (FCounter > frames) FCounter = 1;
  QImage icon(IconSide, IconSide, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  if (!background.isNull()) p.drawImage(QPoint(0, 0), background, QRect(at, icon.size()));
  if (!strip.isNull()) {
    p.drawImage(QPoint(0, 0), strip, QRect((FCounter - 1) * IconSide, 0, IconSide, IconSide));
  }
  return icon;
}

}  // namespace dorvessa
