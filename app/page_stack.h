#pragma once
// A notebook as large as the page it shows: the pages it hides do not widen
// the window, so a narrow window fits whatever the current analysis needs.
#include <QStackedWidget>

namespace velmora {

class PageStack : public QStackedWidget {
public:
    explicit PageStack(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

}  // namespace velmora
