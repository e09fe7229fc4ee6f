#pragma once
// The interface font: the configured family when it is installed, else
// "宋体", else a CJK family that shows every label (Linux has neither).
#include <QString>
#include <QStringList>

namespace velmora {

QString interfaceFontFamily(const QString& configured, const QStringList& installed);

// The same among the families installed here.
QString installedFamily(const QString& configured);

// Makes the application font a family that is installed and has the Chinese
// glyphs, before any widget is built: a label laid out in a missing family
// sends Qt through every installed font, with a warning for each that lacks
// the script. Chinese, Latin and digits need no OpenType shaping, which the
// font then skips: a few milliseconds at start and in every long report, for
// Latin text without kerning.
void useChineseApplicationFont();

}  // namespace velmora
