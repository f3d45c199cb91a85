# Sourced by the scripts that build or try Lumbó in fresh minimal Debian systems (scripts/clean-machines.sh,
# scripts/release.sh): a base system made once by debootstrap, copied for every fresh chroot, with
# /proc, /sys, /dev and /dev/shm mounted in it and unmounted again.
# The caller sets:
#   root     the folder of the chroots; base-RELEASE is kept there and copied for each fresh one
#   mirror   the Debian mirror
# and gets:
#   base RELEASE              makes $root/base-RELEASE with debootstrap --variant=minbase, once
#   fresh RELEASE DIR         DIR as a fresh copy of that base, mounted
#   inside DIR COMMAND...     runs a command in the chroot as root with a plain environment
#   unmount_chroot DIR        unmounts what fresh mounted in DIR
#   cleanup                   unmounts everything still mounted (for an EXIT trap)

mounted=()
mount_chroot() {
  local dir=$1
  cp /etc/resolv.conf "$dir/etc/resolv.conf"
  mount -t proc proc "$dir/proc" && mounted+=("$dir/proc")
  mount -t sysfs sys "$dir/sys" && mounted+=("$dir/sys")
  mount --bind /dev "$dir/dev" && mounted+=("$dir/dev")
  mount --bind /dev/pts "$dir/dev/pts" && mounted+=("$dir/dev/pts")
  # A Debian system has /dev/shm as a tmpfs of its own, which the bind of /dev does not carry: without it
  # nobody may make shared memory there, and a headless sway (the Wayland tests) cannot allocate a buffer.
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$dir/dev/shm" && mounted+=("$dir/dev/shm")
}
unmount_chroot() {
  local dir=$1 m kept=()
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    m=${mounted[i]}
    if [[ $m == "$dir"/* ]]; then umount -l "$m"; else kept+=("$m"); fi
  done
  mounted=("${kept[@]}")
}
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null; done
}

# inside DIR COMMAND...: runs a command in the chroot as root with a plain environment.
inside() {
  local dir=$1
  shift
  chroot "$dir" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive XDG_RUNTIME_DIR=/run/user/0 "$@"
}

base() {
  local release=$1
  if [ -x "$root/base-$release/usr/bin/apt-get" ]; then
    echo "base system of an earlier run kept in $root/base-$release"
    return 0
  fi
  rm -rf "$root/base-$release"
  debootstrap --variant=minbase "$release" "$root/base-$release" "$mirror" && echo "debootstrap done"
}

fresh() {
  local release=$1 dir=$2
  rm -rf "$dir"
  cp -a "$root/base-$release" "$dir" && install -d -m 700 "$dir/run/user/0" && mount_chroot "$dir" \
    && echo "fresh chroot $dir"
}
