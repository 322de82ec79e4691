#include <QtTest>
class TestDeleteWindow : public QObject { Q_OBJECT };
QTEST_MAIN(TestDeleteWindow)
#include "test_delete_window.moc"
