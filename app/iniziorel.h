#pragma once

#include <QWidget>

class FlatButton;
class QLabel;

// The start menu: one coloured button for each exercise.
class iniziorel : public QWidget
{
    Q_OBJECT
public:
    enum class Exercise { Concordi, Discordi, Confronto, Somma, Differenza };

    explicit iniziorel(QWidget *parent = nullptr);

signals:
    // A menu button has hidden the menu; its exercise is to be shown.
    void exerciseChosen(iniziorel::Exercise exercise);
    // The pupil closed the menu through its frame: the program ends.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void choose(Exercise exercise);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    FlatButton *Command1 = nullptr;
    FlatButton *Command2 = nullptr;
    FlatButton *Command3 = nullptr;
    FlatButton *Command4 = nullptr;
    FlatButton *Command5 = nullptr;
};
