#include "resources/Pictures.h"

#include "core/Table.h"

#include <QPainter>

namespace kestrov {

namespace {

// Lists of the menu and dialog screens: name, count, width, height.
struct ListShape {
    const char* name;
    int count;
    int width;
    int height;
};

constexpr ListShape kShellLists[] = {
    {"menuTitle", 1, 640, 240},   // the main menu's title picture
    {"menuButtons", 6, 96, 40},   // New Game, Load, Options, Help, About, Exit
    {"tipPicture", 1, 24, 24},    // the "next tip" picture of the menu
    {"clientShip", 1, 95, 105},   // the new-game screen's ship
    // Picture buttons of dialogs and stores: 1 OK, 2 HELP, 3 CANCEL, 4 START,
    // 5 BUY, 6 CLOSE, 7 LAUNCH, 8 SAVE, 9 LOAD, 10 DELETE.
    {"picButtons", 10, 80, 28},
};

QImage StandIn(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 34, 48));
    return image;
}

} // namespace

PictureRegistry& PictureRegistry::instance()
{
    static PictureRegistry registry;
    return registry;
}

PictureRegistry::PictureRegistry()
{
    for (const ListShape& shape : kShellLists) {
        List list{QString::fromLatin1(shape.name), {}};
        for (int k = 0; k < shape.count; ++k)
            list.pictures.append(StandIn(shape.width, shape.height));
        lists_.append(list);
    }
}

const PictureRegistry::List* PictureRegistry::find(const QString& list) const
{
    for (const List& l : lists_)
        if (l.name == list)
            return &l;
    return nullptr;
}

const QImage& PictureRegistry::picture(const QString& list, int k) const
{
    const List* l = find(list);
    if (!l)
        throw TableIndexError("unknown picture list " + list.toStdString());
    if (k < 1 || k > l->pictures.size())
        throw TableIndexError("picture " + std::to_string(k) + " outside 1.." + std::to_string(l->pictures.size())
                              + " of " + list.toStdString());
    return l->pictures[k - 1];
}

int PictureRegistry::count(const QString& list) const
{
    const List* l = find(list);
    return l ? static_cast<int>(l->pictures.size()) : 0;
}

bool PictureRegistry::has(const QString& list) const
{
    return find(list) != nullptr;
}

QStringList PictureRegistry::lists() const
{
    QStringList names;
    for (const List& l : lists_)
        names << l.name;
    return names;
}

void PictureRegistry::draw(QPainter& painter, const QString& list, int k, int x, int y) const
{
    painter.drawImage(x, y, picture(list, k));
}

} // namespace kestrov
