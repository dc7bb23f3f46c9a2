# The lists of files the packaging checks compare with installed-files.txt. Sourced, not run.

# tree_files ROOT: the files under ROOT, as absolute paths within it, sorted.
tree_files() {
    (cd "$1" && find . ! -type d | sed 's|^\.||' | LC_ALL=C sort)
}

# package_files DEB: the files a Debian package holds, as absolute paths, sorted.
package_files() {
    dpkg-deb -c "$1" | awk '{ print $6 }' | grep -v '/$' | sed 's|^\.||' | LC_ALL=C sort
}

# same_files EXPECTED_LIST LISTING WHAT: says where LISTING differs from the list, and fails then.
same_files() {
    if ! diff -u <(LC_ALL=C sort "$1") <(echo "$2"); then
        echo "$3 differ from $1" >&2
        return 1
    fi
}
