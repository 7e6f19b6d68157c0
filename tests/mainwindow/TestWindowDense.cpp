// The window on a screen with two device pixels per pixel: the table shot is twice the size
// of the table, and a card's index is as sharp as in a shot at ratio 1 (measured on the shot
// brought down to layout size) while holding detail finer than a layout pixel, which no
// blown-up picture has.
#include "WindowFixture.h"

#include "TAssets.h"
#include "UWindowPictures.h"

namespace dorvessa::test {
namespace {

double Grey(QRgb c) {
  return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// Mean squared difference of neighbouring pixels: how much edge the picture holds.
double EdgeEnergy(const QImage& image) {
  double sum = 0;
  for (int y = 0; y + 1 < image.height(); ++y) {
    for (int x = 0; x + 1 < image.width(); ++x) {
      const double g = Grey(image.pixel(x, y));
      sum += std::pow(Grey(image.pixel(x + 1, y)) - g, 2) + std::pow(Grey(image.pixel(x, y + 1)) - g, 2);
    }
  }
  return sum / (image.width() * image.height());
}

// Mean squared difference of each pixel from the mean of its 2 x 2 block: the detail a
// picture holds below the size of a layout pixel.
double FineEnergy(const QImage& image) {
  double sum = 0;
  for (int y = 0; y + 1 < image.height(); y += 2) {
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const double a = Grey(image.pixel(x, y)), b = Grey(image.pixel(x + 1, y));
      const double c = Grey(image.pixel(x, y + 1)), d = Grey(image.pixel(x + 1, y + 1));
      const double m = (a + b + c + d) / 4;
      sum += std::pow(a - m, 2) + std::pow(b - m, 2) + std::pow(c - m, 2) + std::pow(d - m, 2);
    }
  }
  return sum / (image.width() * image.height());
}

// Each 2 x 2 block averaged into one pixel.
QImage HalfSize(const QImage& image) {
  QImage out(image.width() / 2, image.height() / 2, QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      int r = 0, g = 0, b = 0;
      for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QRgb c = image.pixel(2 * x + d.x(), 2 * y + d.y());
        r += qRed(c), g += qGreen(c), b += qBlue(c);
      }
      out.setPixel(x, y, qRgb(r / 4, g / 4, b / 4));
    }
  }
  return out;
}

class TDenseWindow : public TWindowFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TDenseWindow, TableShotIsTwiceTheSizeAndAsSharp) {
  TForm1& form = Open(GetParam());
  ASSERT_EQ(form.devicePixelRatioF(), 2.0);
  FDialogs->Welcome.push_back({true, "Clara", "x"});
  form.MemberButtonClick(6);
  ASSERT_FALSE(form.MenuShown());
  form.Button7Click();
  form.Timer1->stop();
  TGameState& s = form.MutableState();
  s.Table[1] = TCard{'3', SuitHearts};
  s.Selected.Clear();
  form.RefreshTable();
  const QImage shot = form.grab().toImage();
  const TTableLayout& l = form.Layout();
  ASSERT_EQ(shot.size(), QSize(2 * l.Scale.TableWidth, 2 * l.Scale.TableHeight));

  // The same table at ratio 1 from the same pictures.
  auto own = TResourceLibrary::OpenMemory(OwnArchiveBytes());
  ASSERT_TRUE(own.has_value());
  TAssets assets(std::move(*own), [](std::string_view) { return std::nullopt; });
  TAssetChoice choice;
  choice.CardMode = l.Card.CardMode;
  choice.SmallWindow = l.Scale.IsSmallWindow();
  choice.TableSize = QSize(l.Scale.TableWidth, l.Scale.TableHeight);
  assets.LoadCardFaces(choice);
  assets.LoadTableBackground(choice, false);
  TWindowPictures pictures(assets);
  pictures.SetTableSize(choice.TableSize);
  const QImage one = TTableView(l, pictures).DrawTable(s, false);

  // The card's index: the top left corner of the card on slot 1.
  const TPoint at = SlotPosition(l, 1);
  const QRect index(at.X + 2, at.Y + 2, l.Card.CardW * 3 / 10, l.Card.CardH / 4);
  const QRect onShot((l.Table.Left + index.left()) * 2, (l.Table.Top + index.top()) * 2,
                     index.width() * 2, index.height() * 2);
  const QImage dense = shot.copy(onShot);
  const QImage reference = one.copy(index);
  const QImage blownUp = reference.scaled(dense.size(), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
  const double sharp = EdgeEnergy(HalfSize(dense)) / EdgeEnergy(reference);
  RecordProperty("edge_ratio", QString::number(sharp).toStdString());
  RecordProperty("fine_dense", QString::number(FineEnergy(dense)).toStdString());
  RecordProperty("fine_blown_up", QString::number(FineEnergy(blownUp)).toStdString());
  EXPECT_GT(sharp, 0.75) << "edge energy at layout size, ratio 2 against ratio 1";
  EXPECT_GT(FineEnergy(dense), 2.5 * FineEnergy(blownUp)) << "detail below a layout pixel";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TDenseWindow,
                         ::testing::Values(SmallWindow, AverageWindow1, LargeWindow));

}  // namespace
}  // namespace dorvessa::test
