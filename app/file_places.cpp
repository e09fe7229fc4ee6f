#include "app/file_places.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "app/message_box.h"
#include "settings/settings_file.h"

namespace velmora {

namespace {

QString& folder() {
    static QString last;
    return last;
}

}  // namespace

QString lastFolder() { return folder(); }

void rememberFile(const QString& path) { folder() = QFileInfo(path).absolutePath(); }

bool writeFileTelling(QWidget* parent, const QString& path, const QByteArray& bytes) {
    const bool existed = QFileInfo::exists(path);
    if (replace_file(QFile::encodeName(path).toStdString(), bytes.toStdString())) {
        rememberFile(path);
        return true;
    }
    const QString name = QFileInfo(path).fileName();
    showMessage(parent,
                existed ? QString("无法写入文件“%1”，文件没有改动。").arg(name)
                        : QString("无法写入文件“%1”，文件没有保存。").arg(name),
                MessageKind::Critical);
    return false;
}

}  // namespace velmora
