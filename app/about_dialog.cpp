/*
 * Builds an about box that stays on top of other windows. It shows a title, a description, a
 * read-only contact line with a copy button, the web site label and an OK button that accepts the
 * dialog. Copying puts the contact text on the clipboard and confirms with an information message.
 * showEvent moves the focus to the title each time the dialog is shown. eventFilter makes the site
 * label act as a link: it grows and shows a pointing cursor on hover, and opens kSite when a mouse
 * button is released over it.
 */
#include "app/about_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/message_box.h"
#include "app/open_address.h"

namespace velmora {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm2");
    setWindowTitle("关于...");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    title_ = new QLabel("VelmoraV5.1.2", this);
    title_->setObjectName("gyPanel1");
    // StrongFocus lets the title take the focus by Tab or click, as well as the focus that
    // showEvent gives it.
    title_->setFocusPolicy(Qt::StrongFocus);
    title_->setAlignment(Qt::AlignCenter);
    QFont big = title_->font();
    big.setPointSize(16);
    big.setBold(true);
    title_->setFont(big);
    title_->setStyleSheet("background: #CCE8FF; padding: 12px;");

    auto* about = new QLabel("Velmora 统计计算器\n适用于医学统计学教材中的常用统计分析：卡方检验、t检验、"
                             "Z检验、方差分析、秩和检验、相关与回归、一致性检验等。",
                             this);
    about->setWordWrap(true);

    contact_ = new QLineEdit("support@velmora.example", this);
    contact_->setObjectName("gyEdit1");
    contact_->setReadOnly(true);
    auto* copy = new QPushButton("复制", this);
    copy->setObjectName("gyButton1");
    // The lambda reads contact_ when the button is clicked, so it copies whatever the field holds
    // at that moment.
    connect(copy, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(contact_->text());
        showMessage(this, "复制成功", MessageKind::Information);
    });

    site_ = new QLabel("官方网站：velmora.example", this);
    site_->setObjectName("gwLabel1");
    site_->setStyleSheet("color: blue;");
    QFont siteFont = site_->font();
    siteFont.setPointSize(11);
    site_->setFont(siteFont);
    // From here on, the label's events pass through eventFilter before the label handles them.
    site_->installEventFilter(this);

    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("Button1");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* contactRow = new QHBoxLayout;
    contactRow->addWidget(new QLabel("联系方式：", this));
    contactRow->addWidget(contact_, 1);
    contactRow->addWidget(copy);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(about);
    layout->addLayout(contactRow);
    layout->addWidget(site_);
    layout->addLayout(buttons);
    resize(420, 260);
}

void AboutDialog::showEvent(QShowEvent* event) {
    // The base handler runs first. The focus is then set on every showing, not only the first one.
    QDialog::showEvent(event);
    title_->setFocus();
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    // Events of any other watched object go straight to the base filter.
    if (watched != site_) return QDialog::eventFilter(watched, event);
    // The font starts as a copy of the label's current font. Hover sets 12 points and leaving
    // restores the constructor's 11, so only the size changes.
    QFont font = site_->font();
    switch (event->type()) {
    case QEvent::Enter:
        font.setPointSize(12);
        site_->setFont(font);
        site_->setCursor(Qt::PointingHandCursor);
        break;
    case QEvent::Leave:
        font.setPointSize(11);
        site_->setFont(font);
        site_->unsetCursor();
        break;
    case QEvent::MouseButtonRelease:
        // The address opens on release of any mouse button, not on press.
        openAddress(this, kSite);
        break;
    default:
        break;
    }
    // Events are never consumed here, so the label still receives enter, leave and mouse events
    // after the changes above.
    return QDialog::eventFilter(watched, event);
}

}  // namespace velmora
