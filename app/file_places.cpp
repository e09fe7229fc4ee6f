/*
 * Keeps the folder of the last file opened or saved in one static shared by every file dialog, and
 * writes files with a message when writing fails.
 */
#include "app/file_places.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "app/message_box.h"
#include "settings/settings_file.h"

namespace velmora {

namespace {

QString& folder() {
    // A function-local static, made on first use and kept for the whole run.
    static QString last;
    return last;
}

}  // namespace

QString lastFolder() { return folder(); }

void rememberFile(const QString& path) { folder() = QFileInfo(path).absolutePath(); }

bool writeFileTelling(QWidget* parent, const QString& path, const QByteArray& bytes) {
    // This is checked before the write, so the message can say whether the old file was left
    // unchanged or nothing was saved.
    const bool existed = QFileInfo::exists(path);
    std::error_code failure;
    if (replace_file(QFile::encodeName(path).toStdString(), bytes.toStdString(), &failure)) {
        rememberFile(path);
        return true;
    }
    const std::string_view reason = failure_reason(failure);
    // When the system gives no reason, the brackets are left out entirely.
    const QString why =
        reason.empty() ? QString() : "（" + QString::fromUtf8(reason.data(), qsizetype(reason.size())) + "）";
    const QString name = QFileInfo(path).fileName();
    showMessage(parent,
                existed ? QString("无法写入文件“%1”%2，文件没有改动。").arg(name, why)
                        : QString("无法写入文件“%1”%2，文件没有保存。").arg(name, why),
                MessageKind::Critical);
    return false;
}

}  // namespace velmora
