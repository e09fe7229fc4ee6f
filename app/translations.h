#pragma once
// Qt's own texts (standard buttons "确定" and "取消", the font dialog) in
// Chinese, from the translations Qt installs (Debian: qt6-translations-l10n).
class QCoreApplication;

namespace velmora {

// Installs Qt's Simplified Chinese translations into `app`; false when they
// are not installed, in which case Qt's texts stay English.
bool installQtTranslations(QCoreApplication& app);

}  // namespace velmora
