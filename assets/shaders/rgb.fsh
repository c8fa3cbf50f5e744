// Multiplies each channel.
precision highp float;
uniform sampler2D u_texture;
uniform vec4 u_colorParam;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = color * vec4(u_colorParam.rgb, 1.0) * u_colorParam.a;
}
