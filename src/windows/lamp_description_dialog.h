#pragma once
// "Opis lampy" (Form11): how a lamp's light is given beyond its type — its
// lumens with colour temperature and colour rendering, its maker's PPF, its
// µmol/J with its watts, or an RGB(W) bar channel by channel — and what it
// hangs in. Opened from "Twoje lampy" for the chosen lamp or for the next one
// added. Enter accepts what is typed (a value out of range is refused, with
// the reason, and the dialog stays); Escape leaves the description as it was.

#include "lamp_description.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

class LampDescriptionDialog : public QDialog {
    Q_OBJECT
public:
    LampDescriptionDialog(const LampDescription &description, QChar decimalSeparator, QWidget *parent = nullptr);

    // What the dialog holds once accepted.
    const LampDescription &description() const { return m_description; }

    void accept() override;

private:
    void showDescription(const LampDescription &description);
    void followWay();
    // The description typed, or the message that refuses it.
    std::optional<QString> readDescription(LampDescription &description) const;

    QChar m_decimalSeparator;
    LampDescription m_description;
    QComboBox *m_cbSposob = nullptr;
    QLineEdit *m_eBarwa = nullptr;
    QComboBox *m_cbOddawanie = nullptr;
    QLineEdit *m_ePPF = nullptr;
    QLineEdit *m_eWydajnosc = nullptr;
    // Red, green, blue, white: watts and PPF.
    std::array<QLineEdit *, 4> m_channelWatts{};
    std::array<QLineEdit *, 4> m_channelPpf{};
    QComboBox *m_cbOprawa = nullptr;
    QLabel *m_labBlad = nullptr;
};
