// The game's entry: the platform layer calls s3eMain once its modules run.
#include "VURNProgram.h"

int s3eMain()
{
    return VURN::RunProgram();
}

// The platform's alternative name of the process entry.
int main(int argc, char* argv[]);
int s3e_entry(int argc, char** argv)
{
    return main(argc, argv);
}
