// The program's own start-up path, stopped once the main window is painted.

#include "probe_report.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    return runFitolum(argc, argv, [](QWidget *) { reportShownAndExit(); });
}
