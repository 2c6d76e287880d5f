#!/bin/sh
# Makes the certificates of the stand-in web service into the folder given:
#   ca.pem                 the test authority the program is told to trust
#   server.pem/.key        127.0.0.1 and localhost, signed by it
#   autre-hote.pem/.key    another host name only, signed by it
#   etranger.pem/.key      127.0.0.1, signed by an authority nobody trusts
# Does nothing when the folder is complete; parallel runs do not clash (the
# folder appears whole, by a rename).
set -eu
out="$1"
[ -f "$out/etranger.pem" ] && exit 0
mkdir -p "$(dirname "$out")"
tmp=$(mktemp -d "$out.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"

key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1.key" 2>/dev/null; }

authority() {
    key "$1"
    openssl req -x509 -new -key "$1.key" -out "$1.pem" -days 3650 -subj "/CN=$2" \
        -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign"
}

# name, subjectAltName, authority
certificate() {
    key "$1"
    openssl req -new -key "$1.key" -out "$1.csr" -subj "/CN=$1"
    printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n' \
        "$2" >"$1.ext"
    openssl x509 -req -in "$1.csr" -CA "$3.pem" -CAkey "$3.key" -CAcreateserial -out "$1.pem" -days 3650 \
        -extfile "$1.ext" 2>/dev/null
}

authority ca "Arenov autorite de test"
authority autre-ca "Autorite inconnue"
certificate server "IP:127.0.0.1,DNS:localhost" ca
certificate autre-hote "DNS:autre-hote.invalid" ca
certificate etranger "IP:127.0.0.1,DNS:localhost" autre-ca
rm -f ./*.csr ./*.ext ./*.srl
chmod 700 "$tmp"
if mv -T "$tmp" "$out" 2>/dev/null; then
    trap - EXIT
fi
