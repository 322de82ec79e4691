#include "pictures.h"

#include <QSize>
#include <QString>
#include <QToolButton>

namespace {

QString buttonPictureName(ButtonPicture which)
{
    switch (which) {
    case ButtonPicture::Eraser: return QStringLiteral("eraser");
    case ButtonPicture::Writing: return QStringLiteral("writing");
    case ButtonPicture::Calculator: return QStringLiteral("calculator");
    case ButtonPicture::Scissors: return QStringLiteral("scissors");
    case ButtonPicture::ExitArrow: return QStringLiteral("exit-arrow");
    case ButtonPicture::Lamp: return QStringLiteral("lamp");
    case ButtonPicture::Tank: return QStringLiteral("tank");
    }
    return {};
}

} // namespace

QIcon buttonPicture(ButtonPicture which)
{
    const QString base = QStringLiteral(":/pictures/buttons/") + buttonPictureName(which);
    QIcon icon;
    icon.addFile(base + QStringLiteral(".png"), QSize(16, 16), QIcon::Normal);
    icon.addFile(base + QStringLiteral("-disabled.png"), QSize(16, 16), QIcon::Disabled);
    return icon;
}

QIcon applicationIcon()
{
    QIcon icon;
    // Window and task-bar sizes; the desktop takes the larger ones from the
    // installed icon theme, and decoding them here would slow every start.
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/pictures/hicolor/%1x%1/apps/org.fitolum.Fitolum.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

void putButtonPictures(QWidget *mainWindow)
{
    static const struct {
        const char *button;
        ButtonPicture picture;
    } pictures[] = {
        {"SBCzyscRos", ButtonPicture::Eraser},     {"SBWyczysc", ButtonPicture::Eraser},
        {"SBWylicz", ButtonPicture::Calculator},   {"SBDopiszRosl", ButtonPicture::Writing},
        {"SBOpcje", ButtonPicture::Scissors},      {"SBKoniec", ButtonPicture::ExitArrow},
        {"SBLampy", ButtonPicture::Lamp},          {"SBAkwaria", ButtonPicture::Tank},
    };
    for (const auto &[button, picture] : pictures) {
        if (auto *found = mainWindow->findChild<QToolButton *>(QLatin1String(button)))
            found->setIcon(buttonPicture(picture));
    }
}
