#pragma once
// The picture registry: every picture list of the game by its name, with its
// pictures counted from 1 as the screens count them ("picture k of list L").
// It replaces the picture-holder screens: built once, on first use, and kept
// to the end of the program. No widgets: pictures are QImages with alpha, and
// drawing one is a transparent blit into a buffer.

#include <QImage>
#include <QString>
#include <QStringList>

class QPainter;

namespace kestrov {

class PictureRegistry {
public:
    // The registry of the program, built on first use.
    static PictureRegistry& instance();

    // Picture k (1-based) of the named list. An unknown list or a k outside
    // 1..count(list) throws TableIndexError.
    const QImage& picture(const QString& list, int k) const;
    // Number of pictures in the list (0 for an unknown list).
    int count(const QString& list) const;
    bool has(const QString& list) const;
    QStringList lists() const;

    // Draws picture k of the list with its top-left corner at (x, y),
    // transparently (alpha-blended).
    void draw(QPainter& painter, const QString& list, int k, int x, int y) const;

    struct List {
        QString name;
        QList<QImage> pictures;
    };

private:
    PictureRegistry();
    QList<List> lists_;
    const List* find(const QString& list) const;
};

// Shorthand for PictureRegistry::instance().
inline PictureRegistry& Pictures() { return PictureRegistry::instance(); }

} // namespace kestrov
