# The temporary folder of a shell check's own, which goes when the check ends, however it ends.
# Sourced, not run.

# watched_folder NAME: makes a folder in the temporary folder (TMPDIR, else /tmp), puts its path in the
# variable NAME, and makes it the temporary folder of the check and of everything the check starts
# (TMPDIR), so that what they leave there goes with it. The folder is made by a watcher in a session of
# its own that removes it once the check has ended (watched-folder.py), killed outright too (SIGKILL),
# where the check's own EXIT trap does not run; at the check's end (an EXIT trap, set here, which bash
# also runs on SIGTERM) the check removes it itself.
watched_folder() {
    local folder
    folder="$(python3 "$(dirname "${BASH_SOURCE[0]}")/watched-folder.py" $$ vernubo-check-)"
    if [ ! -d "$folder" ]; then
        echo "No temporary folder of the check's own" >&2
        exit 1
    fi
    # shellcheck disable=SC2064 # the path is the folder's at this moment
    trap "rm -rf $(printf %q "$folder")" EXIT
    export TMPDIR="$folder"
    printf -v "$1" %s "$folder"
}
