#!/usr/bin/env bash
# The court board's public site (docs/deploy/tressil-board.conf) run in the foreground on
# 127.0.0.1:PORT, for trying publishing on one's own machine: a temporary prefix, no system
# service, the publishing key read from KEYFILE. Ctrl+C stops it and removes the prefix.
set -euo pipefail
usage="usage : $0 PORT KEYFILE"
[ $# -eq 2 ] || { echo "$usage" >&2; exit 2; }
port=$1
keyfile=$2
[[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -ge 1 ] && [ "$port" -le 65535 ] ||
  { echo "port invalide : $port" >&2; exit 2; }
[ -r "$keyfile" ] || { echo "$keyfile : fichier de clé illisible" >&2; exit 2; }
key=$(head -n 1 "$keyfile")
# The key goes between quotes in nginx's configuration: printable, no quote, no backslash.
[[ -n "$key" && "$key" =~ ^[!#-\[^-~]+$ ]] ||
  { echo "$keyfile : clé vide ou avec des caractères non admis" >&2; exit 2; }
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)
module=/usr/lib/nginx/modules/ngx_nchan_module.so
[ -x "$nginx_bin" ] && [ -f "$module" ] ||
  { echo "nginx et son module nchan manquent (scripts/deps.sh)" >&2; exit 2; }
site="$(cd "$(dirname "$0")/.." && pwd)/docs/deploy/tressil-board.conf"

prefix=$(mktemp -d "${TMPDIR:-/tmp}/tressil-board-server.XXXXXX")
cleanup() { rm -rf "$prefix"; }
trap cleanup EXIT
mkdir -p "$prefix"/{conf,logs,html,temp}
( umask 077; printf '"%s" 1;\n' "$key" > "$prefix/conf/key.map" )
sed -e "s|/var/www/tressil-board|$prefix/html|g" \
    -e "s|/etc/tressil-board/key.map|$prefix/conf/key.map|" \
    -e "s|^\( *\)listen 80;|\1listen 127.0.0.1:$port;|" \
    -e '/^ *listen \[::\]:80;/d' \
    "$site" > "$prefix/conf/site.conf"
# As root the workers run as nobody: the page's folder and the temp folders are theirs.
user_line=""
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$prefix"
  chown nobody:nogroup "$prefix/html" "$prefix/temp"
  user_line="user nobody nogroup;"
fi
# Thousands of viewers need as many descriptors.
hard=$(ulimit -Hn)
[ "$hard" = unlimited ] && hard=65536
ulimit -n "$hard" 2>/dev/null || true
cat > "$prefix/conf/nginx.conf" <<CONF
load_module $module;
$user_line
daemon off;
worker_processes 1;
worker_rlimit_nofile $hard;
pid $prefix/nginx.pid;
error_log stderr warn;
events {
    worker_connections 16384;
}
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path $prefix/temp/body;
    proxy_temp_path $prefix/temp/proxy;
    fastcgi_temp_path $prefix/temp/fastcgi;
    uwsgi_temp_path $prefix/temp/uwsgi;
    scgi_temp_path $prefix/temp/scgi;
    include $prefix/conf/site.conf;
}
CONF
"$nginx_bin" -p "$prefix" -c "$prefix/conf/nginx.conf" -e stderr -t -q
echo "Tableau des courts publié : http://127.0.0.1:$port/ (Ctrl+C pour arrêter)" >&2
"$nginx_bin" -p "$prefix" -c "$prefix/conf/nginx.conf" -e stderr &
server=$!
trap 'kill -TERM $server 2>/dev/null || true' INT TERM
wait $server || true
wait $server 2>/dev/null || true
