// Program entry. Fitolum takes no command line and no configuration.

#include "startup.h"

int main(int argc, char *argv[])
{
    return runFitolum(argc, argv);
}
