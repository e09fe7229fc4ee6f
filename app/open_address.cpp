/*
 * Opens an address in the browser and shows a critical box with kOpenAddressFailed and the address
 * when that fails. On Unix other than macOS it runs xdg-open and judges by its exit status;
 * elsewhere it relies on QDesktopServices.
 */
#include "app/open_address.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#include "app/message_box.h"

namespace velmora {

void openAddress(QWidget* parent, const QString& address) {
    // QPointer turns a parent destroyed before the opener ends into a null parent rather than a
    // dangling one.
    const QPointer<QWidget> owner(parent);
    const auto failed = [owner, address] {
        showMessage(owner.data(), kOpenAddressFailed + address, MessageKind::Critical);
    };
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The opener outlives a dialog closed meanwhile; it tells by its exit
    // status whether a browser took the address.
    auto* opener = new QProcess(QCoreApplication::instance());
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        failed();
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, failed](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) failed();
        opener->deleteLater();
    });
    opener->start("xdg-open", {address});
#else
    if (!QDesktopServices::openUrl(QUrl(address))) failed();
#endif
}

}  // namespace velmora
