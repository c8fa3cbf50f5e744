# shellcheck shell=bash
# The command `gallery` of ./dev.

# Writes the page that shows every picture in the folder, both languages side by side.
write_gallery_index() {
    local picture name
    {
        cat <<'HTML'
<!DOCTYPE html>
<meta charset="utf-8">
<title>Reefshot gallery</title>
<style>
  body { margin: 24px; background: #06234f; color: #fff; font-family: sans-serif; }
  h2 { margin: 28px 0 8px; color: #ffe27a; font-size: 16px; }
  img { width: 49%; max-width: 1024px; }
</style>
<h1>Reefshot gallery</h1>
HTML
        for picture in "$1"/English/*.png; do
            [[ -f $picture ]] || continue
            name=$(basename "$picture" .png)
            echo "<h2 id=\"$name\">$name</h2>"
            for picture in {cn,English}/"$name.png"; do
                echo "<a href=\"$picture\"><img src=\"$picture\" alt=\"$picture\" loading=\"lazy\"></a>"
            done
        done
    } >"$1/index.html"
}

# gallery DIR [FILTER]. A screen that fails the sweep's checks is drawn all the same, so that its fault can be seen.
gallery() {
    (($# == 1 || $# == 2)) && [[ $1 != -* ]] || usage
    local folder filter=${2:-} status=0
    folder=$(from_caller "$1")
    mkdir -p "$folder"
    build test reefshot_tests
    REEFSHOT_GALLERY_DIR=$folder run_ctest "^Gallery\.Shows/.*${filter//-/_}" || status=$?
    write_gallery_index "$folder"
    echo "The gallery is at $folder/index.html"
    return "$status"
}
