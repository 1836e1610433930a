/*
 * Starts a child process, waits for it and hands back its exit status with what it wrote. Both
 * streams go to files in a scratch directory and not to pipes, so a child that writes much cannot
 * block while nobody reads. The files are read after the wait, when they are complete, and before
 * the directory goes.
 */
#include "support/process.h"

#include "support/scratch.h"

#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zembrolin {

TProcessResult RunProcess(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const TScratchDir dir;
    const std::string output = dir / "output";
    const std::string errors = dir / "errors";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT,
                                     0600);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns the error number and need not set errno.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), command[0]);

    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by signal 9 gives -9.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), ReadFile(output),
            ReadFile(errors)};
}

} // namespace zembrolin
