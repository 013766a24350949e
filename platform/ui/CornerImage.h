#pragma once

#include <QLabel>

namespace ui {

// The small clickable pictures in a frame's corner (close, minimise).
class CornerImage final : public QLabel {
    Q_OBJECT
public:
    enum class Kind { Close, Minimise };
    CornerImage(Kind kind, QWidget* parent);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace ui
