#pragma once

#include "ui/PictureBox.h"

#include <QImage>

#include <optional>

namespace rakso8 {

/// A picture box for the force diagrams: what is drawn into its canvas is
/// rendered once into a cached image, and a gray vertical cross-hair line
/// follows the mouse on top of it. Moving the cross-hair repaints only the
/// strips of the old and the new line from the cache; the diagram itself
/// is not drawn again until the canvas changes or the box is resized.
class DiagramBox : public PictureBox {
    Q_OBJECT
public:
    explicit DiagramBox(QWidget* parent = nullptr);

    /// Puts the one cross-hair line at user x (mm), or removes it.
    void setCrossHair(std::optional<double> x);
    std::optional<double> crossHair() const { return crossHair_; }
    /// The cached picture, rendered when it is out of date.
    const QImage& cachedImage();
    /// How many times the diagram was rendered into the cache.
    int renderCount() const { return renders_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The widget pixel strip that holds a cross-hair line at user x.
    QRect lineStrip(double x) const;
    void render();

    QImage cache_;
    bool dirty_ = true;
    std::optional<double> crossHair_;
    int renders_ = 0;
};

}  // namespace rakso8
