#include "shell/fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace {

// The faces compiled in; the layouts use no other style of the two families.
constexpr const char* faces[] = {
    ":/fonts/LiberationSans-Bold.ttf",
    ":/fonts/LiberationSerif-Regular.ttf",
    ":/fonts/LiberationSerif-Bold.ttf",
    ":/fonts/LiberationSerif-Italic.ttf",
};

void registerFaces()
{
    // A face registered before Qt has read the system's fonts is overwritten by a system font of the same
    // family and style when it does; read them first, so that the compiled-in faces are the ones used.
    QFontDatabase::families();
    for (const char* face : faces) {
        // On the desktop the resources are stored uncompressed and the font database reads the program's own
        // copy in place; the web page's and the Windows program's are unpacked here.
        const QByteArray data = QResource(QString::fromLatin1(face)).uncompressedData();
        if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0)
            qWarning("lumbo: cannot load the font %s; the windows fall back on the system's fonts", face);
    }
}

} // namespace

void installFonts()
{
    registerFaces();
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
    // Menus and message boxes take the system's dialog font, which Windows calls "MS Shell Dlg". Windows
    // itself has a face of that name for Qt to find; Wine knows the name only as an alias inside GDI, so
    // there Qt would fall back on the first family it lists. Wine's own Tahoma is what the alias means.
    const QStringList dialog{QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg"), dialog);
    QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg 2"), dialog);
}

QFont uiFont(const QString& family, double points, bool bold, bool italic)
{
    QFont f;
    // Qt keeps the substitutions in lower case; the face is found all the same.
    const QStringList faces = QFont::substitutes(family);
    f.setFamilies(faces.isEmpty() ? QStringList{family} : faces);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleHint(family.contains(QLatin1String("Sans")) || family == QLatin1String("Arial") ? QFont::SansSerif
                                                                                               : QFont::Serif);
    return f;
}
