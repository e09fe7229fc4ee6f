#pragma once
// The interface font: the configured family when it is installed, else
// "宋体", else a CJK family that shows every label (Linux has neither).
#include <QString>
#include <QStringList>

namespace velmora {

QString interfaceFontFamily(const QString& configured, const QStringList& installed);

}  // namespace velmora
