#include "app/fonts.h"

namespace velmora {

QString interfaceFontFamily(const QString& configured, const QStringList& installed) {
    const QStringList choices = {configured, "宋体", "SimSun", "Noto Sans CJK SC",
                                 "Source Han Sans SC", "WenQuanYi Micro Hei"};
    for (const QString& family : choices)
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    return configured;
}

}  // namespace velmora
