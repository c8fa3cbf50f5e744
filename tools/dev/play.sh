# shellcheck shell=bash
# The commands `play` and `server` of ./dev.

data_home=${XDG_DATA_HOME:-$HOME/.local/share}
# The local server's keys, saved state and downloadable content.
server_dir=$data_home/reefshot-server
# Whether the server that this script starts may outlive it while other clients play on it.
keep_for_others=0

# Makes this machine's keys, once. They are for local play only, and never enter the repository.
generate_keys() {
    generate_pay_keys
    [[ -s $server_dir/keys.env ]] && return
    local pair
    pair=$(openssl genpkey -algorithm ed25519)
    # In DER, an Ed25519 key ends with its 32 raw bytes.
    (umask 077 && cat >"$server_dir/keys.env") <<KEYS
REEFSHOT_API_KEY=$((100000 + 0x$(openssl rand -hex 4) % 900000))
REEFSHOT_PLATFORM_KEY=$(openssl rand -hex 16)
REEFSHOT_UPDATE_PRIVATE_KEY=$(openssl pkey -outform DER <<<"$pair" | tail -c 32 | base64)
REEFSHOT_UPDATE_PUBLIC_KEY=$(openssl pkey -pubout -outform DER <<<"$pair" | tail -c 32 | base64)
REEFSHOT_WAP_PAY_KEY=$(openssl rand -hex 16 | tr a-f A-F)
REEFSHOT_QQ_PAY_KEY=$(openssl rand -hex 16 | tr a-f A-F)
KEYS
}

# How many clients are connected to the game port of the server that is running.
clients_of_server() {
    local port
    port=$(sed -En 's|.*"gamePort":([0-9]+).*|\1|p' "$server_dir/ports.json")
    [[ -n $port ]] || { echo 0; return; }
    awk -v port="$(printf ':%04X' "$port")" '$2 ~ port "$" && $4 == "01"' /proc/net/tcp | wc -l
}

# Every client that `./dev play` starts holds this lock, shared, for as long as it runs. A client that waits at the
# login screen has no connection to the game port yet, and needs the server all the same.
join_players() {
    exec 8>>"$server_dir/players.lock"
    flock --shared 8
}

leave_players() {
    exec 8>&-
}

# Whether a client of `./dev play` other than this script's own still runs, logged in or not.
others_playing() {
    ! flock --nonblock --exclusive "$server_dir/players.lock" true 2>/dev/null
}

# Whether a client still plays on the server, or waits to.
server_in_use() {
    (($(clients_of_server) > 0)) || others_playing
}

# Stops the server that this script started, unless another client is still playing on it or waiting at its login
# screen (with keep_for_others set): then it is stopped once the last one has left. A server that has stopped already
# is only reported: the clients that the port still counts are then another program's, and nobody would stop a process
# that waited for them.
stop_server() {
    leave_players
    if ! kill -0 "$server_pid" 2>/dev/null; then
        local status=0
        wait "$server_pid" 2>/dev/null || status=$?
        echo "The local server had stopped already (exit status $status)."
        return
    fi
    if ((keep_for_others)) && server_in_use; then
        echo "The local server goes on for the other players, and stops once the last one has left" \
            "(process $server_pid)."
        (
            while kill -0 "$server_pid" 2>/dev/null && server_in_use; do sleep 2; done
            kill "$server_pid" 2>/dev/null || true
        ) </dev/null >/dev/null 2>&1 &
        disown
        return
    fi
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" || true
}

# The pay gateways' keys, for a machine whose keys were made before them.
generate_pay_keys() {
    [[ -s $server_dir/keys.env ]] || return 0
    grep -q REEFSHOT_QQ_PAY_KEY "$server_dir/keys.env" && return
    (umask 077 && printf 'REEFSHOT_WAP_PAY_KEY=%s\nREEFSHOT_QQ_PAY_KEY=%s\n' "$(openssl rand -hex 16 | tr a-f A-F)" \
        "$(openssl rand -hex 16 | tr a-f A-F)" >>"$server_dir/keys.env")
}

# Starts the server, to be stopped when this script ends. Fails when one is running already: the server holds the lock
# for as long as it runs, so that two never write the same saved state. It listens on the ports that it had last time,
# when they are free, so that clients that are still running find it again.
start_server() {
    mkdir -p "$server_dir/content"
    exec 9>"$server_dir/lock"
    flock --nonblock 9 || { exec 9>&-; return 1; }
    : >"$server_dir/ports.json"
    generate_keys
    (
        set -a
        source "$server_dir/keys.env"
        # The state was once kept as state.json: the first start takes it in.
        exec build/play/reefshot_server --state "$server_dir/state.db" --earlier-state "$server_dir/state.json" \
            --content "$server_dir/content" "$@"
    ) >>"$server_dir/ports.json" &
    server_pid=$!
    exec 9>&-
    trap stop_server EXIT
}

# Prints the server's web address as soon as it listens.
server_url() {
    until grep -q webPort "$server_dir/ports.json"; do
        flock --nonblock "$server_dir/lock" true && { echo "The local server did not start." >&2; return 1; }
        sleep 0.05
    done
    sed -En 's|.*"webPort":([0-9]+).*|http://127.0.0.1:\1/|p' "$server_dir/ports.json"
}

# point_client_at URL WRITABLE_ROOT LANGUAGE
point_client_at() (
    mkdir -p "$2"
    sed -E -e "s#(\"(auth|shop|wapPay|qqPay)Url\": *)\"[^\"]*\"#\1\"$1\"#" -e "s#(\"language\": *)\"[^\"]*\"#\1\"$3\"#" \
        assets/data/global.json >"$2/global.json"
    source "$server_dir/keys.env"
    umask 077
    printf '{"apiKey": "%s", "platformKey": "%s", "updatePublicKey": "%s", "wapPayKey": "%s", "qqPayKey": "%s"}\n' \
        "$REEFSHOT_API_KEY" "$REEFSHOT_PLATFORM_KEY" "$REEFSHOT_UPDATE_PUBLIC_KEY" "$REEFSHOT_WAP_PAY_KEY" \
        "$REEFSHOT_QQ_PAY_KEY" >"$2/keys.json"
)

play() {
    local language=English data_dir=$data_home/reefshot client_args=() url
    # The game would run unseen, on the driver that only tests and the gallery use.
    if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
        echo "There is no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
        return 1
    fi
    while (($#)); do
        case $1 in
            --language=* | --data-dir=*) set -- "${1%%=*}" "${1#*=}" "${@:2}"; continue ;;
            --language) language=${2:-}; shift ;;
            --data-dir) data_dir=${2:-}; shift ;;
            *) client_args+=("$1") ;;
        esac
        shift || usage
    done
    [[ $language == cn || $language == English ]] || usage
    data_dir=$(from_caller "$data_dir")

    build play reefshot reefshot_server
    keep_for_others=1
    # A server that this client starts names prizes in the client's language; one that is running keeps its own.
    start_server --language "$language" ||
        echo "Joining the local server that is already running. It words prizes, records, notices and mail in the" \
            "language that it was started with, whatever --language says."
    url=$(server_url)
    # After the server has started, so that it does not hold the lock itself.
    join_players
    point_client_at "$url" "$data_dir/fishData" "$language"
    build/play/reefshot --data-dir "$data_dir" --payment-desk "${url}pay/checkout" "${client_args[@]}"
}

serve() {
    local url
    build play reefshot_server
    start_server "$@" || { echo "The local server is already running." >&2; return 1; }
    url=$(server_url)
    echo "The local server listens at $url; every ./dev play joins it. Stop it with Ctrl+C."
    wait "$server_pid"
}
