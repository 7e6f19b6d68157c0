/*
 * Registers fallback families for the font names the window's texts ask for. Each gets a free
 * look-alike first and a CJK family second, so glyphs the look-alike lacks can come from the
 * second family.
 */
#include "UWindowStyle.h"

#include <QFont>
#include <QStringList>

namespace dorvessa {

void InstallFontSubstitutes() {
  const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
  QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), cjk});
  QFont::insertSubstitutions(QStringLiteral("Courier New"),
                             {QStringLiteral("Liberation Mono"), cjk});
  QFont::insertSubstitutions(QStringLiteral("Fixedsys"), {QStringLiteral("Liberation Mono"), cjk});
  QFont::insertSubstitutions(QStringLiteral("FixedSys"), {QStringLiteral("Liberation Mono"), cjk});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), cjk});
}

}  // namespace dorvessa
